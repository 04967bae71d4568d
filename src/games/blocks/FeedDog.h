#pragma once
// "DogFood": nine portions of food for the dog; the ninth starts the dance.
// The four animations are the scene's, switched on by its controls.
#include "app_feedback.h"
#include "engine/ui/animator.h"

class FeedDog_Manager : public engine::Component {
  public:
    static void describe(engine::Describe<FeedDog_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;
    engine::Ref<engine::Animator> red;
    engine::Ref<engine::Animator> blue;
    engine::Ref<engine::Animator> green;
    engine::Ref<engine::Animator> yellow;

    void CorrectMatch();
    void PlayRed();
    void PlayGreen();
    void PlayBlue();
    void PlayYellow();
};
