#include "FreeDragItems.h"

#include "mechanics/feedback.h"

void Drag_OffSet::describe(engine::Describe<Drag_OffSet>& d) {
    d.base<engine::DragDropItem>().field("id", &Drag_OffSet::id);
}

// The log lines trace each branch the release takes.
void Drag_OffSet::OnDragDropRelease(engine::GameObject* surface) {
    engine().log("released");
    if (surface) {
        engine().log("Surface hit");
        if (surface->getComponent<Surface_IceSlot>()) {
            // In a slot: the same id or another, the piece simply stays.
            engine().log("Surface code working");
        } else {
            engine().log("made a mistake");
            mechanics::reportMistake();
        }
    } else {
        engine().log("made a mistake");
        mechanics::reportMistake();
        engine().log("rest position");
    }
    DragDropItem::OnDragDropRelease(surface);
}

void ScaleWhenMoved::describe(engine::Describe<ScaleWhenMoved>& d) {
    d.base<engine::DragDropItem>();
}

void ScaleWhenMoved::OnDragDropStart() {
    engine::Vec3& s = gameObject().localScale;
    s = {s.x * 1.3f, s.y * 1.3f, s.z * 1.3f};
    DragDropItem::OnDragDropStart();
}

// No base release: the piece keeps its touches off and stays where it landed.
void ScaleWhenMoved::OnDragDropRelease(engine::GameObject*) {
    gameObject().localScale = {2, 2, 2};
}
