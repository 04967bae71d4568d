// Taps, buttons and drags through the driver's touch input.
#include "engine/probe.h"
#include "engine/ui/drag_drop_item.h"
#include "support.h"

using namespace testing_support;

namespace {

// A drag item that writes down its hooks; `keepBase` false skips the base release.
class TestDrag : public engine::DragDropItem {
  public:
    // Takes in the base's fields and adds keepBase, so that a test can switch it with a "set"
    // command.
    static void describe(engine::Describe<TestDrag>& d) {
        d.base<engine::DragDropItem>().field("keepBase", &TestDrag::keepBase);
    }
    bool keepBase = true;
    void OnDragDropStart() override {
        journal().push_back("drag start");
        DragDropItem::OnDragDropStart();
    }
    // The surface is null when the touch ends over nothing that catches it, and is then written as
    // "none".
    void OnDragDropRelease(engine::GameObject* surface) override {
        journal().push_back("release on " + (surface ? surface->path() : std::string("none")));
        if (keepBase) DragDropItem::OnDragDropRelease(surface);
    }
};

// The scene below uses both Probe and TestDrag, so both must be registered before it loads.
void registerTypes(engine::Registry& r) {
    registerProbe(r);
    r.add<TestDrag>("TestDrag");
}

// Widgets are centred on their position: Front spans x -100 to 100 and Back -100 to 200. Under
// Board, Item sits at (-500, -300) in the world and Place at (-200, -300). The buttons report
// through the Probe on Log.
const char* kScene = R"({"objects": [
  {"name": "Front", "position": [0, 0], "components": [
     {"type": "Widget", "size": [200, 200], "depth": 5, "catchTouches": true},
     {"type": "Button", "onClick": [{"target": "Log", "op": "Say", "arg": "front"}]}]},
  {"name": "Back", "position": [50, 0], "components": [
     {"type": "Widget", "size": [300, 300], "depth": 1, "catchTouches": true},
     {"type": "Button", "onClick": [{"target": "Log", "op": "Say", "arg": "back"}]}]},
  {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
  {"name": "Board", "position": [-500, -300], "children": [
     {"name": "Item", "position": [0, 0], "components": [
        {"type": "Widget", "size": [100, 100], "depth": 2, "catchTouches": true}, {"type": "TestDrag"}]},
     {"name": "Place", "position": [300, 0], "components": [{"type": "Widget", "size": [120, 120], "catchTouches": true}]}
  ]}
]})";

// Clears the journal after the start, so that it holds only what the touches cause.
struct PointerTest : ::testing::Test {
    Harness h{registerTypes};
    void SetUp() override {
        h.startWith(kScene);
        journal().clear();
    }
};

TEST_F(PointerTest, TheTopmostWidgetByDepthTakesTheTap) {
    h.ok("tapat 0 0");     // both overlap here; Front is deeper in draw order
    // x 180 is past Front's right edge at 100 but inside Back's at 200.
    h.ok("tapat 180 0");   // only Back
    h.ok("tapat 900 400"); // nothing
    EXPECT_EQ(journal(), (std::vector<std::string>{"log Say front", "log Say back"}));
}

TEST_F(PointerTest, TheLiftedTouchStillCountsInTheFrameOfTheClick) {
    // Replaces the whole binding list, so "front" is no longer said and the click journals the
    // touch count instead.
    h.ok("set Front Button.onClick [{\"target\": \"Log\", \"op\": \"Touches\"}]");
    h.ok("tap Front");
    // Asked again after the tap, the count must be back to 0.
    h.ok("call Log Probe.Touches");
    EXPECT_EQ(journal(), (std::vector<std::string>{"log touches 1", "log touches 0"}));
}

TEST_F(PointerTest, ASwitchedOffButtonTakesNoTapsAndARelaseElsewhereIsNoClick) {
    h.ok("set Front Button.isEnabled false");
    h.ok("tap Front");
    EXPECT_TRUE(journal().empty()); // the switched-off button swallows the tap; nothing beneath fires
    h.ok("set Front Button.isEnabled true");
    h.ok("press 0 0");
    // (600, 400) is outside both widgets, so press and release do not meet on the same button.
    h.ok("move 600 400");
    h.ok("release");
    EXPECT_TRUE(journal().empty());
    // The abandoned press must not leave the button stuck: the next tap clicks once.
    h.ok("tap Front");
    EXPECT_EQ(journal(), (std::vector<std::string>{"log Say front"}));
}

TEST_F(PointerTest, ADragFollowsTheTouchUnderItsParentAndReleasesOnTheTopmostCatcher) {
    // The centre of Item, so the item then moves by just what the touch moves: 50 and 20 in the
    // next step.
    h.ok("press -500 -300");
    h.ok("move -450 -280");
    EXPECT_EQ(journal(), (std::vector<std::string>{"drag start"}));
    EXPECT_EQ(h.value("get Board/Item Widget.catchTouches"), "false"); // the place below can be found
    EXPECT_EQ(h.value("get Board/Item position"), "[50, 20, 0]");      // local to its own parent
    // The centre of Place, 300 to the right of Item's start.
    h.ok("move -200 -300");
    h.ok("release");
    // Item itself lies over Place at this point. It is passed over because its catchTouches is off
    // during the drag.
    EXPECT_EQ(journal().back(), "release on Board/Place");
    EXPECT_EQ(h.value("get Board/Item Widget.catchTouches"), "true");
    EXPECT_EQ(h.value("get Board/Item position"), "[300, 0, 0]"); // the base release keeps it where it is

    // Released over nothing: none.
    h.ok("dragat Board/Item 900 -500");
    EXPECT_EQ(journal().back(), "release on none");
}

TEST_F(PointerTest, SkippingTheBaseReleaseLeavesTheItemUntouchable) {
    h.ok("set Board/Item TestDrag.keepBase false");
    h.ok("drag Board/Item Board/Place");
    EXPECT_EQ(journal(), (std::vector<std::string>{"drag start", "release on Board/Place"}));
    // The second drag must journal nothing at all: with the base release skipped, catchTouches
    // stayed off and the press no longer finds the item.
    journal().clear();
    h.ok("drag Board/Item Front");
    EXPECT_TRUE(journal().empty());
}

TEST_F(PointerTest, ASwitchedOffDragItemCannotBeDraggedAndATapIsNoDrag) {
    h.ok("set Board/Item TestDrag.enabled false");
    // The command itself still succeeds; it is the missing hooks and the unmoved position that
    // show the refusal.
    h.ok("drag Board/Item Board/Place");
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(h.value("get Board/Item position"), "[0, 0, 0]");
    h.ok("set Board/Item TestDrag.enabled true");
    // Press and release at one spot: without movement the drag never starts.
    h.ok("tap Board/Item");
    EXPECT_TRUE(journal().empty());
}

} // namespace
