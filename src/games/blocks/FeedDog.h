#pragma once
// "DogFood": nine portions of food for the dog; the ninth starts the dance.
// The four animations are the scene's, switched on by its controls.
#include "engine/ui/animator.h"
#include "games/shared/counting_game.h"

class FeedDog_Manager : public games::CountingGame<FeedDog_Manager> {
  public:
    static constexpr games::CountingRules rules{.target = 9, .danceAfter = 0.6};
    static void describe(engine::Describe<FeedDog_Manager>& d);

    engine::Ref<engine::Animator> red;
    engine::Ref<engine::Animator> blue;
    engine::Ref<engine::Animator> green;
    engine::Ref<engine::Animator> yellow;

    void PlayRed() { switchOn(red); }
    void PlayGreen() { switchOn(green); }
    void PlayBlue() { switchOn(blue); }
    void PlayYellow() { switchOn(yellow); }

  private:
    static void switchOn(engine::Ref<engine::Animator>& a) {
        a.with([](engine::Animator& an) { an.setEnabled(true); }, "animation");
    }
};
