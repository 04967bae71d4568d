#pragma once
// The game flow: the next game of the play cycle, the way home (past the review
// prompt), and the grown-up scenes behind the parent gate.
#include "engine/engine.h"

#include <string>

class LevelLoader : public engine::Component {
  public:
    static void describe(engine::Describe<LevelLoader>& d);

    // Games started in the current play cycle; shared by every level loader.
    static int levelCounter;

    void LoadNextGame();
    void MainMenu();
    void LoadSettings();
    void ShowMoreApps();
    void ReviewAppPressed();
    void ContactUs();
    void OnFinishedSharing(std::string result);

    void Start() override;

  private:
    void throughGate(const char* op, const char* target);
};
