#pragma once
// "SheepShear": shear the drawn number of sheep, 4 to 9; a label counts them and
// the last one starts the dance at once.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

class SheepShear_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<SheepShear_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> narration;
    int winningNumber = 0;
    engine::Ref<engine::Label> gameMessage;
    int score = 0;
    engine::Ref<engine::Label> scoreText;
    bool gameWon = false;

    void Start() override;
    void PlayUserMessage();
    void ScoredAPoint();
    void HitSound();

  private:
    engine::Sequence UserMessage();
};

class SheepTapped : public games::GamePart {
  public:
    static void describe(engine::Describe<SheepTapped>& d);

    engine::Ref<engine::Picture> thisTexture;
    engine::Ref<SheepShear_Manager> managerRef;
    engine::Ref<engine::GameObject> particles;

    void Start() override;
    void BlockTappedButton();
};
