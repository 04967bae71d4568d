#pragma once
// A drag item that, when picked up, sets a companion object beside itself:
// `offset` units to its left, at its own height and depth.
#include "engine/engine.h"
#include "engine/ui/drag_drop_item.h"

class Drag_Offset : public engine::DragDropItem {
  public:
    static void describe(engine::Describe<Drag_Offset>& d);

    engine::Ref<engine::GameObject> child;
    float offset = 0;

    void OnDragDropStart() override;
};
