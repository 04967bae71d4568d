// The draw list: what is switched on and drawable, by depth, then by order in the tree.
#include "engine/ui/draw_list.h"
#include "engine/ui/widget.h"
#include "support.h"

using namespace testing_support;

namespace {

TEST(DrawList, HoldsWhatIsSwitchedOnByDepthThenTreeOrder) {
    Harness h;
    h.scene("S", R"({"objects": [
        {"name": "back", "components": [{"type": "Picture", "depth": -1}]},
        {"name": "row", "children": [
            {"name": "text", "components": [{"type": "Label", "text": "hi", "depth": 2}]},
            {"name": "off", "active": false, "components": [{"type": "Picture", "depth": 0}]},
            {"name": "sparks", "components": [{"type": "ParticleBurst", "depth": 0}]}]},
        {"name": "plain", "components": [{"type": "Widget", "depth": 0}]},
        {"name": "duck", "components": [{"type": "Sprite", "depth": 2}]},
        {"name": "front", "components": [{"type": "Picture", "depth": 0}]}]})");
    h.buildList({"S"});
    engine::Engine& e = h.start();
    h.ok("frames 0");
    std::vector<engine::DrawItem> list;
    // Each call gathers afresh into the shared `list`, so the checks on list[...] at the end read
    // what the latest call left there.
    auto names = [&] {
        engine::gatherDrawList(e, list);
        std::string out;
        for (const engine::DrawItem& d : list)
            out += (out.empty() ? "" : " ") + d.component->gameObject().name();
        return out;
    };
    // Depth -1 comes first, then sparks and front at 0, then text and duck at 2, with equal depths
    // in tree order. row/off is inactive and plain has only a bare Widget, so neither is listed.
    EXPECT_EQ(names(), "back sparks front text duck");
    h.ok("set row/off active true");
    h.ok("set front Picture.enabled false");
    // off now stands before sparks, its later sibling at the same depth 0, and front is gone
    // because its Picture is disabled though its object is still active.
    EXPECT_EQ(names(), "back off sparks text duck");
    // Indexes follow the names just checked: 0 back, 2 sparks, 3 text, 4 duck.
    EXPECT_EQ(list[0].kind, engine::DrawKind::Picture);
    EXPECT_EQ(list[2].kind, engine::DrawKind::Particles);
    EXPECT_EQ(list[3].kind, engine::DrawKind::Label);
    EXPECT_EQ(list[4].kind, engine::DrawKind::Picture) << "a sprite is drawn as a picture";
    EXPECT_EQ(list[3].label().text, "hi");
}

} // namespace
