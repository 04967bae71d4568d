#pragma once
// "HauntedHouse": on the start button a light in the haunted house flashes a
// drawn number of times (3 to 10), once every 2 s, with a spooky sound and the
// spoken count; then four shuffled number buttons appear and the child taps the
// number of flashes. The right one brings the dance.
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <vector>

class HauntedHouse_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<HauntedHouse_Manager>& d);

    int counter = 0;
    int winningNumber = 0;
    engine::Ref<engine::GameObject> lightTex;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::TweenScale> startTween;
    std::vector<int> oneToTenList;
    std::vector<engine::Ref<engine::Label>> numberLabels;
    std::vector<engine::Ref<engine::GameObject>> numberObjects; // hidden until the count is over
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;

    void Start() override;
    void StartPressed();
    void NoseFlash();
    void FlashOff();
    void ActivateUserButtons();
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();
};
