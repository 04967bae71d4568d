#pragma once
// "SnowMachine": six parts of a snow machine (base, main body, round pipe,
// pointed pipe, antenna, speaker) are carried onto their outlines, where each
// right part settles. With all six in place the machine blows snow and Zozez's
// dance follows.
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class SnowMachine_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<SnowMachine_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::GameObject> snow1; // the snow, off until the machine is whole

    void CheckScore();
    void EndGame();
};

// The outlines, one kind per part.
class Surface_base : public engine::Component {};
class Surface_main : public engine::Component {};
class Surface_popeRound : public engine::Component {};
class Surface_pipePointy : public engine::Component {};
class Surface_antena : public engine::Component {};
class Surface_speaker : public engine::Component {};

namespace winter {

// A machine part: on its own outline it tells the controller and settles onto it.
template <class Marker> class SnowMachinePart : public mechanics::FixedTargetDrag<Marker> {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        mechanics::describeFixedTarget(d).field("snowRef", &SnowMachinePart::snowRef);
    }
    engine::Ref<SnowMachine_Manager> snowRef;

    SnowMachinePart() : mechanics::FixedTargetDrag<Marker>(mechanics::SnapToMarker{}) {}

  protected:
    void callController() override { mechanics::call(snowRef, &SnowMachine_Manager::CheckScore, "snowRef"); }
};

} // namespace winter

class Drag_snow_base : public winter::SnowMachinePart<Surface_base> {};
class Drag_snow_main : public winter::SnowMachinePart<Surface_main> {};
class Drag_snow_pipeRound : public winter::SnowMachinePart<Surface_popeRound> {};
class Drag_snow_pipePointy : public winter::SnowMachinePart<Surface_pipePointy> {};
class Drag_snow_antena : public winter::SnowMachinePart<Surface_antena> {};
class Drag_snow_speaker : public winter::SnowMachinePart<Surface_speaker> {};
