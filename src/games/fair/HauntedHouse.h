#pragma once
// "HauntedHouse": on the start button a light in the haunted house flashes a
// drawn number of times (3 to 10), once every 2 s, with a spooky sound and the
// spoken count; then four shuffled number buttons appear and the child taps the
// number of flashes. The right one brings the dance.
#include "engine/ui/tween.h"
#include "games/shared/number_answer_game.h"

#include <vector>

class HauntedHouse_Manager : public games::NumberAnswerGame {
  public:
    static void describe(engine::Describe<HauntedHouse_Manager>& d);

    int counter = 0;
    int winningNumber = 0;
    engine::Ref<engine::GameObject> lightTex;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::TweenScale> startTween;

    // numberObjects are hidden until the count is over.
    void Start() override;
    void StartPressed();
    void NoseFlash();
    void FlashOff();
    void ActivateUserButtons();
    void CorrectAnswerPressed();
};
