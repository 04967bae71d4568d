#pragma once
// From touch state to taps and drags. Each frame the pointer system compares the
// first touch with the last frame's: a press hits the topmost widget that catches
// touches under the point; a release over the same object is a click; a press on
// a drag item that moves further than kDragThreshold starts a drag.
#include "../engine.h"

namespace engine {

class Widget;
class DragDropItem;

// Implemented by components that react to presses and clicks of their object.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*down*/) {}
    virtual void OnClick() {}
    // Whether a click would do anything now (a switched-off button would not).
    virtual bool takesTaps() const { return true; }
};

class PointerSystem {
  public:
    static constexpr float kDragThreshold = 8; // UI units

    void update(Engine& e);
    // A widget that catches touches, with its object, in tree order.
    struct Catcher {
        GameObject* object;
        Widget* widget;
    };
    static std::vector<Catcher> catchers(Engine& e);
    // The topmost of them under a world point, or nullptr.
    static GameObject* topmost(const std::vector<Catcher>& all, Vec2 world);
    // The topmost touch-catching object under a world point, or nullptr.
    GameObject* hitTest(Engine& e, Vec2 world) const;
    // What a press on this object would act on: a drag item that can be picked up,
    // else whether a click would reach a handler that takes it.
    static DragDropItem* draggable(GameObject& o);
    static bool takesTaps(GameObject& o);
    // A carry begun without a finger (the keyboard's): the item is picked up at once at
    // `world`, as a finger that has moved past the threshold; the touch that follows
    // moves it and its release drops it, as a finger's would.
    void carry(DragDropItem& item, Vec2 world);
    // Ends the carry with no drop: the item goes back to where it was picked up.
    void putBack();
    // The widget whose rectangle a tap on this object aims at (itself or its first descendant).
    static Widget* touchArea(GameObject& o);
    DragDropItem* dragging() const { return dragged_.get(); }
    // The object a finger is acting on right now: the one clicked while its click is
    // handled, the piece let go while its release is handled; nullptr otherwise.
    GameObject* acting() const { return acting_.get(); }

  private:
    // One step of the touch: a press, a move or a release against the last step's state.
    void follow(Engine& e, bool down, Vec2 world);
    void press(Engine& e, Vec2 world);
    void move(Engine& e, Vec2 world);
    void release(Engine& e, Vec2 world);

    bool wasDown_ = false;
    Vec2 pressAt_{}, last_{};
    Ref<GameObject> pressed_;
    Ref<DragDropItem> candidate_, dragged_;
    Ref<GameObject> acting_;
};

} // namespace engine
