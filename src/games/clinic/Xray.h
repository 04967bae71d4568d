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

// A treat: on its own shape it tells the controller and fits onto the shape,
// wherever on it it was let go: the scene lays out the screen.
template <class Marker> class XrayPiece : public mechanics::FixedTargetDrag<Marker> {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        mechanics::describeFixedTarget(d).field("xrayRef", &XrayPiece::xrayRef);
    }
    engine::Ref<Xray_Manager> xrayRef;

  protected:
    XrayPiece() : mechanics::FixedTargetDrag<Marker>(mechanics::SnapToMarker{}) {}
    void callController() override { mechanics::call(xrayRef, &Xray_Manager::CheckScore, "xrayRef"); }
};

} // namespace clinic

class Drag_Cookie : public mechanics::LiftedChildDrag<Surface_Cookie> {
  public:
    static void describe(engine::Describe<Drag_Cookie>& d) {
        mechanics::describeLiftedChild(
            mechanics::describeFixedTarget(d).field("xrayRef", &Drag_Cookie::xrayRef));
    }
    engine::Ref<Xray_Manager> xrayRef;
    Drag_Cookie() : LiftedChildDrag(mechanics::SnapToMarker{}) {}

  protected:
    void callController() override { mechanics::call(xrayRef, &Xray_Manager::CheckScore, "xrayRef"); }
};
class Drag_Cupcake : public clinic::XrayPiece<Surface_Cupcake> {};
class Drag_Donut : public clinic::XrayPiece<Surface_Donut> {};
class Drag_Man : public clinic::XrayPiece<Surface_Man> {};
