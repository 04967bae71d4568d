#pragma once
// "SnowmanBuild": seven pieces of a snowman (bottom ball, torso, face, hat, both
// hands, feet) are carried onto their outlines on the snowman; each right piece
// jumps to its place in the finished figure and stays. Seven placed pieces start
// the dance.
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class SnowmanBuild_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<SnowmanBuild_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CheckScore();
};

// The outlines, one kind per piece.
class surface_snowBottom : public engine::Component {};
class surface_torso : public engine::Component {};
class surface_face : public engine::Component {};
class surface_hat : public engine::Component {};
class surface_Lhand : public engine::Component {};
class surface_Rhand : public engine::Component {};
class surface_feet : public engine::Component {};

namespace winter {

// A snowman piece: on its own outline it tells the controller and fits onto the
// outline, wherever on it it was let go: the scene lays out the figure.
template <class Marker> class SnowmanPiece : public mechanics::FixedTargetDrag<Marker> {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        mechanics::describeFixedTarget(d).field("snowBuildRef", &SnowmanPiece::snowBuildRef);
    }
    engine::Ref<SnowmanBuild_Manager> snowBuildRef;

  protected:
    SnowmanPiece() : mechanics::FixedTargetDrag<Marker>(mechanics::SnapToMarker{}) {}
    void callController() override {
        mechanics::call(snowBuildRef, &SnowmanBuild_Manager::CheckScore, "snowBuildRef");
    }
};

} // namespace winter

class drag_bottom : public winter::SnowmanPiece<surface_snowBottom> {};
class drag_torso : public winter::SnowmanPiece<surface_torso> {};
class drag_face : public winter::SnowmanPiece<surface_face> {};
class drag_hat : public winter::SnowmanPiece<surface_hat> {};
class drag_Lhand : public winter::SnowmanPiece<surface_Lhand> {};
class drag_Rhand : public winter::SnowmanPiece<surface_Rhand> {};
class Drag_Feet : public winter::SnowmanPiece<surface_feet> {};
