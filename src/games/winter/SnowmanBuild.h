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

// A snowman piece: on its own outline it tells the controller and jumps to its
// spot in the figure, wherever on the outline it was let go.
template <class Marker> class SnowmanPiece : public mechanics::FixedTargetDrag<Marker> {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        mechanics::describeFixedTarget(d).field("snowBuildRef", &SnowmanPiece::snowBuildRef);
    }
    engine::Ref<SnowmanBuild_Manager> snowBuildRef;

  protected:
    SnowmanPiece(float x, float y) : mechanics::FixedTargetDrag<Marker>(mechanics::SnapToSpot{x, y}) {}
    void callController() override {
        mechanics::call(snowBuildRef, &SnowmanBuild_Manager::CheckScore, "snowBuildRef");
    }
};

} // namespace winter

// The spots are local positions in the figure the scene lays out.
class drag_bottom : public winter::SnowmanPiece<surface_snowBottom> {
  public:
    drag_bottom() : SnowmanPiece(-428, -331) {}
};
class drag_torso : public winter::SnowmanPiece<surface_torso> {
  public:
    drag_torso() : SnowmanPiece(-435.28f, -114) {}
};
class drag_face : public winter::SnowmanPiece<surface_face> {
  public:
    drag_face() : SnowmanPiece(-437, 74) {}
};
class drag_hat : public winter::SnowmanPiece<surface_hat> {
  public:
    drag_hat() : SnowmanPiece(-440, 253) {}
};
class drag_Lhand : public winter::SnowmanPiece<surface_Lhand> {
  public:
    drag_Lhand() : SnowmanPiece(-683.99f, -146.95f) {}
};
class drag_Rhand : public winter::SnowmanPiece<surface_Rhand> {
  public:
    drag_Rhand() : SnowmanPiece(-192.04f, -149.48f) {}
};
class Drag_Feet : public winter::SnowmanPiece<surface_feet> {
  public:
    Drag_Feet() : SnowmanPiece(-430.65f, -479.77f) {}
};
