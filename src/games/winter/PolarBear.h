#pragma once
// "PolarBear": the bear shows two to six of its seven teeth. The start button
// lets it count them aloud, one every 2 s; the child taps the number among four
// shuffled number buttons. The right number is said, praised and danced, and
// the buttons rest.
#include "engine/ui/tween.h"
#include "games/shared/number_answer_game.h"

#include <vector>

class PolarBearManager : public games::NumberAnswerGame {
  public:
    static void describe(engine::Describe<PolarBearManager>& d);

    std::vector<engine::Ref<engine::TweenScale>> teethTween; // same order as teethGameObjects
    std::vector<engine::Ref<engine::GameObject>> teeth;      // the teeth still shown, in order
    std::vector<engine::Ref<engine::GameObject>> teethGameObjects;
    engine::Ref<engine::AudioSource> soundfx;
    int winningNum = 0;
    int teethToRemove = 0;
    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::GameObject> startButton;

    void Start() override;
    void StartButtonPressed();
    void CallScaleTeeth();
    void CorrectAnswerPressed();

  private:
    engine::Sequence ScaleTeeth();
};
