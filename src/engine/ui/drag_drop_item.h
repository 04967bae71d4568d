#pragma once
// A draggable item. Derived classes override the start, drag-start and release
// hooks and call the base versions, which:
//  - Start(): prepares the item for dragging (derived classes record their start
//    position first, then call the base);
//  - OnDragDropStart(): remembers the parent and stops the item catching touches,
//    so the object under the point can be found while it is carried;
//  - OnDragDropRelease(surface): lets the item catch touches again, keeps its
//    parent and position, ends the drag. A hook that skips it leaves the item
//    unable to catch touches, so it cannot be picked up again.
// While carried the item follows the touch under its own parent (no drag layer).
// A switched-off item cannot be dragged.
#include "pointer.h"
#include "widget.h"

namespace engine {

class DragDropItem : public Component {
  public:
    static void describe(Describe<DragDropItem>& d);

    void Start() override;
    virtual void OnDragDropStart();
    virtual void OnDragDropRelease(GameObject* surface);

    bool isDragged() const { return dragged_; }

    // Called by the pointer system.
    bool canDrag() const;
    void beginDrag(Vec2 world);
    void dragTo(Vec2 world);
    void endDrag(GameObject* surface);
    // The drag ends with no drop and no release hook: the item stands again where,
    // as big as and under the parent it was when picked up.
    void cancelDrag();

  protected:
    void setCatchTouches(bool on);

  private:
    Ref<GameObject> dragParent_;
    Vec3 grabOffset_{}, pickedAt_{}, pickedScale_{1, 1, 1};
    bool prepared_ = false;
    bool dragged_ = false;
};

} // namespace engine
