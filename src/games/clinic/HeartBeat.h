#pragma once
// The heartbeat: after the start button the heart flashes every 2 s and beats
// 1 s after each flash, a drawn number of times (3 to 10); the child taps the
// number of beats among four shuffled number buttons. The right one completes
// the game at once.
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "games/shared/number_answer_game.h"

#include <vector>

class HeartBeat : public games::NumberAnswerGame {
  public:
    static void describe(engine::Describe<HeartBeat>& d);

    engine::Ref<engine::TweenColor> heartFlash;
    int numberOfFlashesRequired = 0;
    int flashCounter = 0;
    engine::Ref<engine::Button> startButtton;
    engine::Ref<engine::AudioSource> soundfx;

    void Start() override;
    void StartPressed();
    void FlashHeart();
    void HeartBeatSound();
    void CorrectAnswerPressed();

  private:
    void setStartButton(bool on);
};
