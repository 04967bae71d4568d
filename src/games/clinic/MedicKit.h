#pragma once
// "MedicKit": the doctor's kit lies open with four empty places; the child
// puts the ear light, the needle, the reflex hammer and the stethoscope back,
// each into its own place, where it stays. Four instruments in their places
// finish the game at once.
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class MedicKit_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<MedicKit_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CheckScore();
};

// The kit's empty places, one kind per instrument (the ear light's is shared).
class Surface_Needle : public engine::Component {};
class Surface_Reflex : public engine::Component {};
class Surface_Steth : public engine::Component {};

namespace clinic {

// An instrument: on its own place it tells the controller and fits onto the
// place, wherever on it it was let go: the scene lays out the kit.
template <class Marker> class KitPiece : public mechanics::FixedTargetDrag<Marker> {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        mechanics::describeFixedTarget(d).field("medicKitRef", &KitPiece::medicKitRef);
    }
    engine::Ref<MedicKit_Manager> medicKitRef;

  protected:
    KitPiece() : mechanics::FixedTargetDrag<Marker>(mechanics::SnapToMarker{}) {}
    void callController() override {
        mechanics::call(medicKitRef, &MedicKit_Manager::CheckScore, "medicKitRef");
    }
};

} // namespace clinic

class Drag_Ears : public clinic::KitPiece<Surface_Ears> {};
class Drag_Needle : public clinic::KitPiece<Surface_Needle> {};
class Drag_Reflex : public clinic::KitPiece<Surface_Reflex> {};
class Drag_Steth : public clinic::KitPiece<Surface_Steth> {};
