#pragma once
// What a frame shows, in the order it is drawn: every switched-on picture, label and particle
// burst, by depth, then by order in the tree. Renderers read this list, not the object tree.
#include "../engine.h"

#include <cstddef>
#include <vector>

namespace engine {

class Label;
class Picture;
class ParticleBurst;

struct DrawItem {
    DrawKind kind;
    int depth;
    size_t order; // its place in the tree
    const Component* component;

    // The component as its kind says it is.
    const Picture& picture() const;
    const Label& label() const;
    const ParticleBurst& particles() const;
};

// Fills `out` afresh (it keeps its room, so a settled scene allocates nothing per frame).
void gatherDrawList(const Engine& e, std::vector<DrawItem>& out);

} // namespace engine
