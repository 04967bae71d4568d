#pragma once
// "LeftRight": the teddy on the bed has lost his arms and legs; the child puts
// the left arm, the left leg, the right arm and the right leg back, each onto
// its own outline, where it stays. Four limbs back on finish the game at once.
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class LeftRight_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<LeftRight_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> soundfx;

    void CheckScore();
};

// The outlines on the teddy, one kind per limb.
class Surface_LeftArm : public engine::Component {};
class Surface_LeftLeg : public engine::Component {};
class Surface_RightArm : public engine::Component {};
class Surface_RightLeg : public engine::Component {};

namespace clinic {

// A limb: on its own outline it tells the controller and fits onto the outline,
// wherever on it it was let go: the scene lays out the teddy.
template <class Marker> class LimbPiece : public mechanics::FixedTargetDrag<Marker> {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        mechanics::describeFixedTarget(d).field("leftRightRef", &LimbPiece::leftRightRef);
    }
    engine::Ref<LeftRight_Manager> leftRightRef;

  protected:
    LimbPiece() : mechanics::FixedTargetDrag<Marker>(mechanics::SnapToMarker{}) {}
    void callController() override {
        mechanics::call(leftRightRef, &LeftRight_Manager::CheckScore, "leftRightRef");
    }
};

} // namespace clinic

class Drag_LeftArm : public clinic::LimbPiece<Surface_LeftArm> {};
class Drag_LeftLeg : public clinic::LimbPiece<Surface_LeftLeg> {};
class Drag_RightArm : public clinic::LimbPiece<Surface_RightArm> {};
class Drag_RightLeg : public clinic::LimbPiece<Surface_RightLeg> {};
