#pragma once
// Lays its children out in cells, rows or columns of at most maxPerLine, the
// whole block centred on the grid object. It lays out when switched on and
// whenever Reposition is called (a child added, moved away or switched off).
#include "../engine.h"

namespace engine {

class Grid : public Component {
  public:
    static void describe(Describe<Grid>& d);

    float cellWidth = 100;
    float cellHeight = 100;
    int maxPerLine = 0;                     // 0: everything on one line
    std::string arrangement = "horizontal"; // horizontal: rows, left to right; vertical: columns, top down
    bool hideInactive = true;               // inactive children take no cell
    bool sorted = false;                    // by name rather than by order in the tree
    // By where the children stand along the line (x left to right, or y top
    // down), so a child moved between two others is laid out between them.
    bool byPosition = false;
    // A last line shorter than the others sits in the middle of its line, not at its start.
    bool centreLastLine = false;

    void OnEnable() override { reposition(); }
    // Sets the children's local x and y; z is left as it is.
    void reposition();
};

} // namespace engine
