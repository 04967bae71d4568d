#pragma once
// "Torches": light the drawn number of torches, 4 to 10; the narration counts
// each lit torch aloud and the last one starts the dance.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

class Torch_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Torch_Manager>& d);

    bool gameWin = false;
    int score = 0;
    int winningNumber = 0;
    engine::Ref<engine::Label> gameMessage;
    engine::Ref<engine::AudioSource> narration;

    void Start() override;
    void PlayUserMessage();
    void CorrectMatch();

  private:
    engine::Sequence UserMessage();
};

class Torch_On : public games::GamePart {
  public:
    static void describe(engine::Describe<Torch_On>& d);

    engine::Ref<Torch_Manager> managerRef;

    void Start() override;
    void TorchPressed();
};
