/*
 * Collects the children that take a cell, puts them in order, and writes local x and y so that the
 * block is centred on the parent's origin. It is one pass with nothing kept between calls, so a
 * change among the children shows only after the next call.
 */
#include "grid.h"

#include <algorithm>

namespace engine {

void Grid::describe(Describe<Grid>& d) {
    d.field("cellWidth", &Grid::cellWidth)
        .field("cellHeight", &Grid::cellHeight)
        .field("maxPerLine", &Grid::maxPerLine)
        .field("arrangement", &Grid::arrangement)
        .field("hideInactive", &Grid::hideInactive)
        .field("sorted", &Grid::sorted)
        .field("byPosition", &Grid::byPosition)
        .field("centreLastLine", &Grid::centreLastLine)
        .op("Reposition", &Grid::reposition);
}

void Grid::reposition() {
    std::vector<GameObject*> items;
    for (auto& c : gameObject().children())
        if (!c->destroyed() && (c->activeSelf() || !hideInactive)) items.push_back(c.get());
    if (sorted)
        std::stable_sort(items.begin(), items.end(),
                         [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
    const bool vertical = arrangement == "vertical";
    // Both sorts are stable and this one runs last, so with both on, position decides and names
    // only break ties.
    if (byPosition)
        std::stable_sort(items.begin(), items.end(), [vertical](GameObject* a, GameObject* b) {
            return vertical ? a->localPosition.y > b->localPosition.y
                            : a->localPosition.x < b->localPosition.x;
        });
    // Leaving here keeps perLine above zero for the divisions below.
    if (items.empty()) return;

    if (!vertical && arrangement != "horizontal")
        engine().error("Grid on '" + gameObject().path() + "': unknown arrangement '" + arrangement +
                       "', laid out horizontally");
    const int n = int(items.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, n) : n;
    const int lines = (n + perLine - 1) / perLine;
    // Cell (along, across): along the line, then line after line.
    const int cols = vertical ? lines : perLine, rows = vertical ? perLine : lines;
    const float x0 = -(cols - 1) * cellWidth / 2, y0 = (rows - 1) * cellHeight / 2;
    // With 5 items, 3 per line and cells 100 wide, x0 is -100 and missing is 1, so the last line
    // shifts by half a cell and its two items stand at -50 and 50.
    const int missing = lines * perLine - n; // cells left empty at the end of the last line
    for (int i = 0; i < n; ++i) {
        const int along = i % perLine, across = i / perLine;
        const int col = vertical ? across : along, row = vertical ? along : across;
        const float shift = centreLastLine && across == lines - 1 ? missing / 2.f : 0;
        items[i]->localPosition.x = x0 + (col + (vertical ? 0 : shift)) * cellWidth;
        items[i]->localPosition.y = y0 - (row + (vertical ? shift : 0)) * cellHeight;
    }
}

} // namespace engine
