#include "fixed_target_drag.h"

#include "engine/ui/grid.h"

namespace mechanics {

void FixedTargetDragBase::Start() {
    startPos = gameObject().localPosition;
    DragDropItem::Start();
}

void FixedTargetDragBase::OnDragDropRelease(engine::GameObject* surface) {
    beforeRelease();
    if (!surface || !isTarget(*surface)) {
        gameObject().localPosition = startPos;
        reportMistake();
        DragDropItem::OnDragDropRelease(surface);
        return;
    }
    callController();
    engine::GameObject& self = gameObject();
    struct Act {
        engine::GameObject& self;
        engine::GameObject& marker;
        void operator()(const SnapToSpot& s) const { self.localPosition = {s.x, s.y, 0}; }
        void operator()(SnapToMarker) const { self.localPosition = marker.localPosition; }
        void operator()(ConsumedByEngineDestroy) const { self.engine().destroy(&self); }
        void operator()(ConsumedByToolkitDestroy) const { self.engine().destroyNow(&self); }
        void operator()(LeftWhereDropped) const {}
    };
    std::visit(Act{self, *surface}, onTarget_);
    // No base release: the item keeps its touches off and is never picked up again.
}

// Judged where it was dropped; then the grid that holds the items, if any, lays them out again.
void FreePlacedDrag::OnDragDropRelease(engine::GameObject* surface) {
    callController();
    DragDropItem::OnDragDropRelease(surface);
    if (engine::GameObject* parent = gameObject().parent())
        if (auto* grid = parent->getComponent<engine::Grid>()) grid->reposition();
}

} // namespace mechanics
