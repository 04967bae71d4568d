#pragma once
// Drag items with one fixed kind of target: the target carries an empty marker
// component of its kind, and the item calls its game controller directly.
//
// A concrete class names its marker, its controller reference and call, and what
// a right drop does to it:
//
//   class Drag_Ears : public mechanics::FixedTargetDrag<Surface_Ears> {
//   public:
//       static void describe(engine::Describe<Drag_Ears>& d) {
//           mechanics::describeFixedTarget(d).field("medicKitRef", &Drag_Ears::medicKitRef);
//       }
//       engine::Ref<MedicKit_Manager> medicKitRef;
//       Drag_Ears() : FixedTargetDrag(mechanics::SnapToMarker{}) {}
//   protected:
//       void callController() override { mechanics::call(medicKitRef, &MedicKit_Manager::CheckScore,
//       "medicKitRef"); }
//   };
#include "engine/ui/drag_drop_item.h"
#include "feedback.h"

#include <variant>

// Drop markers shared by items of several games; a game's own markers live with it.
class Surface_Cookie : public engine::Component {};
class Surface_Ears : public engine::Component {};

namespace mechanics {

// What a right drop does to the item. Every variant but the destroys leaves the
// item untouchable: the base release, which would let it catch touches again, is skipped.
struct SnapToSpot {
    float x = 0, y = 0; // local position; z becomes 0
};
struct SnapToMarker {};             // onto the local position of the marker's object
struct ConsumedByEngineDestroy {};  // removed at the end of the frame
struct ConsumedByToolkitDestroy {}; // hidden and detached at once
struct LeftWhereDropped {};
using OnTarget = std::variant<SnapToSpot, SnapToMarker, ConsumedByEngineDestroy, ConsumedByToolkitDestroy,
                              LeftWhereDropped>;

// Calls an operation of a referenced controller; one error line when the reference is empty.
template <class C> void call(const engine::Ref<C>& ref, void (C::*op)(), const char* what) {
    ref.with([op](C& c) { (c.*op)(); }, what);
}

class FixedTargetDragBase : public engine::DragDropItem {
  public:
    engine::Vec3 startPos{};

    void Start() override;
    void OnDragDropRelease(engine::GameObject* surface) override;

  protected:
    explicit FixedTargetDragBase(OnTarget onTarget) : onTarget_(onTarget) {}
    virtual bool isTarget(const engine::GameObject& surface) const = 0;
    // The class's one controller operation on a right drop.
    virtual void callController() = 0;
    // Runs first on every release, right or wrong.
    virtual void beforeRelease() {}

  private:
    OnTarget onTarget_;
};

template <class Marker> class FixedTargetDrag : public FixedTargetDragBase {
  protected:
    using FixedTargetDragBase::FixedTargetDragBase;
    // A marker of any other type counts as none.
    bool isTarget(const engine::GameObject& surface) const override {
        return surface.getComponent<Marker>() != nullptr;
    }
};

// A fixed-target item that lifts a child while it is carried.
template <class Marker> class LiftedChildDrag : public FixedTargetDrag<Marker> {
  public:
    int offset = 0;
    engine::Ref<engine::GameObject> child;

    void OnDragDropStart() override {
        child.with(
            [this](engine::GameObject& c) {
                c.localPosition = {float(offset), float(offset / 2), c.localPosition.z};
            },
            "child");
        this->engine().log("moving");
        engine::DragDropItem::OnDragDropStart();
    }

  protected:
    using FixedTargetDrag<Marker>::FixedTargetDrag;
    void beforeRelease() override {
        child.with([](engine::GameObject& c) { c.localPosition = {0, 0, 0}; }, "child");
    }
};

// Registers startPos first, as every fixed-target class lists it; add the controller reference after.
template <class T> engine::Describe<T>& describeFixedTarget(engine::Describe<T>& d) {
    return d.template base<engine::DragDropItem>().field("startPos",
                                                         static_cast<engine::Vec3 T::*>(&T::startPos));
}
// The lifted child's fields come after the controller reference.
template <class T> engine::Describe<T>& describeLiftedChild(engine::Describe<T>& d) {
    return d.field("offset", static_cast<int T::*>(&T::offset))
        .field("child", static_cast<engine::Ref<engine::GameObject> T::*>(&T::child));
}

// An item placed freely: every release asks the controller to judge the
// arrangement, then the grid it stands in lays its items out again.
class FreePlacedDrag : public engine::DragDropItem {
  public:
    void OnDragDropRelease(engine::GameObject* surface) override;

  protected:
    // The controller's CheckPositions.
    virtual void callController() = 0;
};

} // namespace mechanics
