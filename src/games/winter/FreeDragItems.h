#pragma once
// Two loose drag items for winter scenes, neither of which reports to a game
// controller:
//  - Drag_OffSet: a piece that may be left in any ice slot, whatever its id;
//    let go anywhere else it draws a try-again but stays where it was let go.
//  - ScaleWhenMoved: a piece that swells while carried and, let go, stays
//    where it lands at twice its size, never to be picked up again.
#include "IceTray.h"
#include "engine/ui/drag_drop_item.h"

#include <string>

class Drag_OffSet : public engine::DragDropItem {
  public:
    static void describe(engine::Describe<Drag_OffSet>& d);

    std::string id;

    void OnDragDropRelease(engine::GameObject* surface) override;
};

class ScaleWhenMoved : public engine::DragDropItem {
  public:
    static void describe(engine::Describe<ScaleWhenMoved>& d);

    void OnDragDropStart() override;
    void OnDragDropRelease(engine::GameObject* surface) override;
};
