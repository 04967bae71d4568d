/*
 * Flattens the object tree into a list of drawable components sorted by depth. The items hold
 * plain pointers, so a list is good only while those components live.
 */
#include "draw_list.h"

#include "particles.h"
#include "widget.h"

#include <algorithm>

namespace engine {

// The cast is unchecked: look at kind before calling this or its siblings.
const Picture& DrawItem::picture() const {
    return static_cast<const Picture&>(*component);
}

const Label& DrawItem::label() const {
    return static_cast<const Label&>(*component);
}

const ParticleBurst& DrawItem::particles() const {
    return static_cast<const ParticleBurst&>(*component);
}

void gatherDrawList(const Engine& e, std::vector<DrawItem>& out) {
    out.clear();
    e.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            const DrawKind kind = c->drawKind();
            if (kind == DrawKind::None) continue;
            // Particle bursts carry their own depth; any other drawable kind must be a Widget.
            const int depth = kind == DrawKind::Particles ? static_cast<const ParticleBurst&>(*c).depth
                                                          : static_cast<const Widget&>(*c).depth;
            out.push_back({kind, depth, out.size(), c.get()});
        }
    });
    // Stability keeps tree order among equals: depths 5, 2, 5 come out as orders 1, 0, 2.
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
}

} // namespace engine
