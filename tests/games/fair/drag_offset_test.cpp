// The drag item that sets a companion beside itself: at every pick-up the
// companion moves to `offset` left of where the item was picked up, at its
// height; the item is dropped where it is let go and can be picked up again.
#include "support.h"

using namespace testing_support;

namespace {

const char* kScene = R"({"objects": [{"name": "Board", "children": [
  {"name": "Item", "position": [0, 0], "components": [
    {"type": "Widget", "size": [150, 150], "depth": 2, "catchTouches": true},
    {"type": "Drag_Offset", "child": "Board/Companion", "offset": 200}]},
  {"name": "Lonely", "position": [400, 300], "components": [
    {"type": "Widget", "size": [150, 150], "depth": 2, "catchTouches": true},
    {"type": "Drag_Offset", "offset": 50}]},
  {"name": "Companion", "position": [500, -400], "components": [{"type": "Widget", "size": [100, 100], "depth": 1}]}
]}]})";

struct DragOffsetTest : ::testing::Test {
    Harness h;
    void SetUp() override {
        h.scene("S", kScene);
        h.buildList({"S"});
        h.start();
        h.ok("frames 2");
    }
};

TEST_F(DragOffsetTest, EachPickUpSetsTheCompanionBesideTheItem) {
    h.ok("dragat Board/Item 300 100");
    EXPECT_EQ(h.value("get Board/Item position"), "[300, 100, 0]");
    EXPECT_EQ(h.value("get Board/Companion position"), "[-200, 0, 0]") << "beside where it was picked up";
    EXPECT_EQ(h.value("get Board/Item Widget.catchTouches"), "true");
    // again, from where it was dropped
    h.ok("dragat Board/Item -300 -200");
    EXPECT_EQ(h.value("get Board/Item position"), "[-300, -200, 0]");
    EXPECT_EQ(h.value("get Board/Companion position"), "[100, 100, 0]");
}

TEST_F(DragOffsetTest, WithoutACompanionThePickUpIsOneErrorLineAndTheDragGoesOn) {
    auto out = h.ok("dragat Board/Lonely -100 -100");
    EXPECT_EQ(grep(out, "] error ").size(), 1u) << testing::PrintToString(out);
    EXPECT_EQ(h.value("get Board/Lonely position"), "[-100, -100, 0]");
    EXPECT_EQ(h.value("get Board/Companion position"), "[500, -400, 0]");
}

} // namespace
