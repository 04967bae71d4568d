#pragma once
// "Stuntman": four pieces of a stunt outfit are dragged onto a gorilla; each
// right drop sets off fireworks and the chime and is praised a moment later.
// With all four on, the pieces give way to the dressed gorilla, who rides off
// while the end sound plays, and the dance follows.
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

class Stuntman_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Stuntman_Manager>& d);

    int score = 0;
    engine::Ref<engine::Picture> gorilla;
    engine::Ref<engine::GameObject> helmet, rightarm, bottom, top;
    engine::Ref<engine::TweenPosition> tween; // off in the scene until the end
    engine::Ref<engine::AudioSource> soundfx;

    void CorrectMatch();
};

// A piece of the outfit: on the place of its id it tells the controller, sits
// on the place and can no longer be picked up.
class Drag_Stuntman : public mechanics::ArglessMatchDrag<Drag_Stuntman> {
  public:
    static void describe(engine::Describe<Drag_Stuntman>& d);

    void CorrectMatch();

  protected:
    void OnMatched(Surface_Generic& place) override {
        snapOnto(place);
        switchOff();
    }
};
