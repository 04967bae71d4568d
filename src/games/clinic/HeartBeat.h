#pragma once
// The heartbeat: after the start button the heart flashes every 2 s and beats
// 1 s after each flash, a drawn number of times (3 to 10); the child taps the
// number of beats among four shuffled number buttons. The right one completes
// the game at once.
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <vector>

class HeartBeat : public games::GamePart {
  public:
    static void describe(engine::Describe<HeartBeat>& d);

    engine::Ref<engine::TweenColor> heartFlash;
    int numberOfFlashesRequired = 0;
    int flashCounter = 0;
    engine::Ref<engine::Button> startButtton;
    std::vector<int> oneToTenList;
    std::vector<engine::Ref<engine::Label>> numberLabels;
    std::vector<engine::Ref<engine::GameObject>> numberObjects;
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;
    engine::Ref<engine::AudioSource> soundfx;

    void Start() override;
    void StartPressed();
    void FlashHeart();
    void HeartBeatSound();
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();

  private:
    void setStartButton(bool on);
};
