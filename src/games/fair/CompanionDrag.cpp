#include "CompanionDrag.h"

void Drag_Offset::describe(engine::Describe<Drag_Offset>& d) {
    d.base<engine::DragDropItem>().field("child", &Drag_Offset::child).field("offset", &Drag_Offset::offset);
}

// The toolkit's own drag start is left out on purpose: the item keeps catching
// touches while carried and has no parent to go back to. The toolkit's release
// copes with both (it switches touches back on and keeps the parent the item
// has), so the item can be picked up again after every drop.
void Drag_Offset::OnDragDropStart() {
    const engine::Vec3 at = gameObject().localPosition;
    child.with([&](engine::GameObject& c) { c.localPosition = {at.x - offset, at.y, at.z}; }, "child");
}
