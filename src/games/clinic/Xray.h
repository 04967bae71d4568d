#pragma once
// "Xray": the X-ray screen shows the ghostly shapes of a cookie, a cupcake, a
// donut and a gingerbread man; the child puts each treat onto its own shape,
// where it stays. Four treats in place finish the game at once. The cookie
// lifts its shadow while it is carried.
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class Xray_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Xray_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CheckScore();
};

// The shapes on the screen, one kind per treat (the cookie's is shared).
class Surface_Cupcake : public engine::Component {};
class Surface_Donut : public engine::Component {};
class Surface_Man : public engine::Component {};

namespace clinic {

// A treat: on its own shape it tells the controller and jumps to its spot on
// the screen, wherever on the shape it was let go.
template <class Marker> class XrayPiece : public mechanics::FixedTargetDrag<Marker> {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        mechanics::describeFixedTarget(d).field("xrayRef", &XrayPiece::xrayRef);
    }
    engine::Ref<Xray_Manager> xrayRef;

  protected:
    XrayPiece(float x, float y) : mechanics::FixedTargetDrag<Marker>(mechanics::SnapToSpot{x, y}) {}
    void callController() override { mechanics::call(xrayRef, &Xray_Manager::CheckScore, "xrayRef"); }
};

} // namespace clinic

// The spots are local positions on the screen the scene lays out.
class Drag_Cookie : public mechanics::LiftedChildDrag<Surface_Cookie> {
  public:
    static void describe(engine::Describe<Drag_Cookie>& d) {
        mechanics::describeLiftedChild(
            mechanics::describeFixedTarget(d).field("xrayRef", &Drag_Cookie::xrayRef));
    }
    engine::Ref<Xray_Manager> xrayRef;
    Drag_Cookie() : LiftedChildDrag(mechanics::SnapToSpot{148.1f, 44.42f}) {}

  protected:
    void callController() override { mechanics::call(xrayRef, &Xray_Manager::CheckScore, "xrayRef"); }
};
class Drag_Cupcake : public clinic::XrayPiece<Surface_Cupcake> {
  public:
    Drag_Cupcake() : XrayPiece(69, -88.38f) {}
};
class Drag_Donut : public clinic::XrayPiece<Surface_Donut> {
  public:
    Drag_Donut() : XrayPiece(-83.55f, -115.07f) {}
};
class Drag_Man : public clinic::XrayPiece<Surface_Man> {
  public:
    Drag_Man() : XrayPiece(35, 139) {}
};
