// The focus ring: what it steps over and in which order, a choice as a tap at the
// chosen object, a piece carried on the ring and dropped or put back, switches.
#include "engine/probe.h"
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/focus.h"
#include "support.h"

using namespace testing_support;

namespace {

// Writes down its releases, and where it stands and how big it is when let go.
class KeyDrag : public engine::DragDropItem {
  public:
    static void describe(engine::Describe<KeyDrag>& d) { d.base<engine::DragDropItem>(); }
    // The swelling gives the put-back test something to see: if the scale stayed 1 throughout,
    // checking for 1 afterwards would prove nothing.
    void OnDragDropStart() override {
        gameObject().localScale = {2, 2, 1}; // swells while carried
        DragDropItem::OnDragDropStart();
    }
    // The position is read before the base handler runs, so the journal holds where the piece was
    // let go, whatever that handler does to it next. A release over nothing arrives as a null
    // surface and is written as "none".
    void OnDragDropRelease(engine::GameObject* surface) override {
        const engine::Vec3 p = gameObject().worldPosition();
        journal().push_back("release on " + (surface ? surface->path() : std::string("none")) + " at " +
                            std::to_string(int(p.x)) + " " + std::to_string(int(p.y)));
        DragDropItem::OnDragDropRelease(surface);
    }
};

// Writes down where the touch was when clicked, in UI units, and any Back press.
class Where : public engine::Component {
  public:
    // The scene's onClick entries name this op as text, so the string here and the "op" in the
    // JSON must stay the same.
    static void describe(engine::Describe<Where>& d) { d.op("Here", &Where::Here); }
    // The place comes from the input's touch position, turned from screen to world by the camera,
    // so an entry tells where the touch was and not just that the button fired. Rounding takes up
    // small float errors of that conversion.
    void Here() {
        const engine::Vec2 s = engine().input().touchPosition();
        const engine::Vec3 w = engine().camera().screenToWorld({s.x, s.y, 0});
        journal().push_back("tap at " + std::to_string(int(std::lround(w.x))) + " " +
                            std::to_string(int(std::lround(w.y))));
    }
    // Polls every frame while its object is active, so a Back that gets through to the game leaves
    // a "back" entry. The tests that expect an empty journal lean on this.
    void Update() override {
        if (engine().input().backPressed()) journal().push_back("back");
    }
};

// The scene JSON finds these types by the names given here, so renaming one means changing the
// scenes too.
void registerTypes(engine::Registry& r) {
    registerProbe(r);
    r.add<KeyDrag>("KeyDrag");
    r.add<Where>("Where");
}

// Rows: A B (and Off, a switched-off button) on top; C and D a little apart in height
// but one row; Covered lies under Cover, which takes no taps; Plain takes none either;
// Hidden and Faded cannot be seen. The bottom row holds a piece and two places.
const char* kScene = R"({"objects": [
  {"name": "Log", "components": [{"type": "Where"}]},
  {"name": "B", "position": [200, 300], "components": [
     {"type": "Widget", "size": [150, 100], "catchTouches": true},
     {"type": "Button", "onClick": [{"target": "Log", "op": "Here"}]}]},
  {"name": "A", "position": [-200, 300], "components": [
     {"type": "Widget", "size": [150, 100], "catchTouches": true},
     {"type": "Button", "onClick": [{"target": "Log", "op": "Here"}]}]},
  {"name": "Off", "position": [0, 300], "components": [
     {"type": "Widget", "size": [150, 100], "catchTouches": true}, {"type": "Button", "isEnabled": false}]},
  {"name": "D", "position": [0, -10], "components": [
     {"type": "Widget", "size": [150, 100], "catchTouches": true}, {"type": "Button"}]},
  {"name": "C", "position": [-300, 10], "components": [
     {"type": "Widget", "size": [150, 100], "catchTouches": true}, {"type": "Button"}]},
  {"name": "Covered", "position": [400, 0], "components": [
     {"type": "Widget", "size": [100, 100], "catchTouches": true}, {"type": "Button"}]},
  {"name": "Cover", "position": [400, 0], "components": [
     {"type": "Widget", "size": [160, 160], "depth": 3, "catchTouches": true}]},
  {"name": "Plain", "position": [-600, 0], "components": [{"type": "Widget", "size": [100, 100], "catchTouches": true}]},
  {"name": "Hidden", "active": false, "position": [600, 0], "components": [
     {"type": "Widget", "size": [100, 100], "catchTouches": true}, {"type": "Button"}]},
  {"name": "Faded", "position": [700, 0], "components": [
     {"type": "Widget", "size": [100, 100], "alpha": 0, "catchTouches": true}, {"type": "Button"}]},
  {"name": "Board", "position": [0, -300], "children": [
     {"name": "Item", "position": [-400, 0], "components": [
        {"type": "Widget", "size": [100, 100], "depth": 2, "catchTouches": true}, {"type": "KeyDrag"}]},
     {"name": "Place", "position": [0, 0], "components": [{"type": "Widget", "size": [120, 120], "catchTouches": true}]},
     {"name": "Place2", "position": [400, 0], "components": [{"type": "Widget", "size": [120, 120], "catchTouches": true}]}
  ]}
]})";

// Each test gets its own harness and scene, but the journal is shared with the components, so it
// is emptied once the scene has started and a test sees just its own entries.
struct FocusTest : ::testing::Test {
    Harness h{registerTypes};
    void SetUp() override {
        h.startWith(kScene);
        journal().clear();
    }
    // Where the ring went for each key, one trace text per key ("" when it stayed).
    std::vector<std::string> press(const std::string& key, int times) {
        std::vector<std::string> out;
        for (int i = 0; i < times; ++i) {
            // Keys go one at a time so that each has its own answer, and the last focus line
            // counts if there are several. The 8 skips "] focus ", so "[0.017] focus Board/Item"
            // gives "Board/Item".
            auto moved = grep(h.ok("key " + key), "] focus ");
            out.push_back(moved.empty() ? "" : moved.back().substr(moved.back().find("] focus ") + 8));
        }
        return out;
    }
    // World position, so parents count: Item at [-400, 0] under Board at [0, -300] reads "[-400,
    // -300, 0]".
    std::string at(const std::string& path) { return h.value("get \"" + path + "\" worldposition"); }
};

TEST_F(FocusTest, StepsInReadingOrderOverWhatTakesATouchAndWrapsBothWays) {
    using V = std::vector<std::string>;
    // The first Tab lands on A, the fifth on Board/Item and the sixth wraps to A. C at height 10
    // and D at -10 count as one row, so C on the left comes first although both are near the
    // middle.
    EXPECT_EQ(press("tab", 6), (V{"A", "B", "C", "D", "Board/Item", "A"}));
    // From A one step back wraps to Board/Item, the next gives D, where the arrow checks begin.
    EXPECT_EQ(press("shift+tab", 2), (V{"Board/Item", "D"}));
    EXPECT_EQ(press("left", 1), (V{"C"}));
    EXPECT_EQ(press("right", 1), (V{"D"}));
    // Up and down are expected to step back and on like left and right: up from D gives C, its
    // neighbour in the same row.
    EXPECT_EQ(press("up", 1), (V{"C"}));
    EXPECT_EQ(press("down", 1), (V{"D"}));
    // What is hidden, switched off or finished drops out; the ring moves on from it.
    h.ok("set Board/Item KeyDrag.enabled false");
    h.ok("set A active false");
    // The ring stands on D. Board/Item and A, the next two stops, are both out, so Tab goes
    // straight round to B and then C.
    EXPECT_EQ(press("tab", 2), (V{"B", "C"}));
}

TEST_F(FocusTest, ChoosingAButtonIsATapAtItsMiddle) {
    press("tab", 1);
    h.ok("key enter");
    press("tab", 1);
    h.ok("key space");
    // The points are the positions of A and B in the scene, and show too that Enter and Space both
    // choose while no switch mode is set.
    EXPECT_EQ(journal(), (std::vector<std::string>{"tap at -200 300", "tap at 200 300"}));
}

// While a piece is carried the stops are other ones: Off and Plain join in because their widgets
// catch touches, and Cover stands in for the Covered button beneath it. That makes ten places,
// Item's own included, so the eleventh Tab is back on Board/Place.
TEST_F(FocusTest, APieceRidesOnTheRingOverEveryPlaceAndDropsThroughTheRelease) {
    // With the ring nowhere yet, a step back lands on the last stop, Board/Item.
    press("shift+tab", 1);
    EXPECT_TRUE(h.ok("key enter").size() <= 1) << "picking up moves nothing";
    EXPECT_TRUE(h.engine->focus().carrying());
    // Now, on from its own place, every place a finger could let it go, covered ones aside.
    EXPECT_EQ(press("tab", 11),
              (std::vector<std::string>{"Board/Place", "Board/Place2", "A", "Off", "B", "Plain", "C", "D",
                                        "Cover", "Board/Item", "Board/Place"}));
    EXPECT_EQ(at("Board/Item"), "[0, -300, 0]") << "the piece is where the ring is";
    EXPECT_EQ(h.ok("key enter").size(), 0u) << "the ring stays on the place the piece went to";
    EXPECT_EQ(journal(), (std::vector<std::string>{"release on Board/Place at 0 -300"}));
    EXPECT_FALSE(h.engine->focus().carrying());
    // Board/Place is a stop only during a carry, so once the piece is dropped the ring has to
    // leave it, and does so in the next frame, with a single move.
    EXPECT_EQ(grep(h.ok("frames 1"), "] focus ").size(), 1u);
    EXPECT_EQ(h.engine->focus().current()->name(), "Board/Item")
        << "then on the piece where it lies, the nearest";
}

TEST_F(FocusTest, EscapeOrTheHomePlacePutsThePieceBackWithNoReleaseAndNoBack) {
    // Done once, before the loop: every round must end with the ring on Board/Item, since the next
    // round's first Enter picks the piece up from there.
    press("shift+tab", 1);
    for (const char* how : {"escape", "back", "enter"}) {
        SCOPED_TRACE(how);
        h.ok("key enter");
        press("tab", 1);
        // Tab has moved the ring to Board/Place, where Enter would be a real drop. Stepping back
        // first makes it a choice of the piece's own place, which counts as putting it back.
        if (std::string(how) == "enter") press("shift+tab", 1); // onto its own place
        h.ok(std::string("key ") + how);
        EXPECT_FALSE(h.engine->focus().carrying());
        EXPECT_EQ(at("Board/Item"), "[-400, -300, 0]");
        EXPECT_EQ(h.engine->findPath("Board/Item")->localScale.x, 1) << "as big as before";
        EXPECT_EQ(h.engine->focus().current()->name(), "Board/Item") << "the ring went home with it";
    }
    EXPECT_TRUE(journal().empty()) << "no release hook ran, and Back went nowhere";
    // The same key now does reach Where, which shows that the empty journal above came from the
    // carry taking the key and not from a deaf listener.
    h.ok("key escape");
    EXPECT_EQ(journal(), (std::vector<std::string>{"back"})) << "with nothing carried Escape is Back";
}

TEST(FocusRow, APieceOfALaidOutRowMayGoBesideEachOther) {
    Harness h{registerTypes};
    std::string pieces;
    for (int i = 1; i <= 3; ++i)
        pieces +=
            std::string(i > 1 ? "," : "") + R"({"name": "P)" + std::to_string(i) +
            R"(", "components": [{"type": "Widget", "size": [100, 100], "catchTouches": true}, {"type": "KeyDrag"}]})";
    // With cells 200 wide the three pieces stand at x -200, 0 and 200.
    h.startWith(
        R"({"objects": [{"name": "Row", "components": [{"type": "Grid", "cellWidth": 200}], "children": [)" +
        pieces + "]}]}");
    // This test has its own harness instead of the fixture, so it must empty the shared journal
    // itself.
    journal().clear();
    h.ok("key tab");
    h.ok("key enter");
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i)
        for (auto& l : grep(h.ok("key tab"), "] focus "))
            seen.push_back(l.substr(l.find("] focus ") + 8));
    // P1 is the piece carried. Each gap is one stop, named after the piece that follows it, and
    // only the end of the row needs an "(after)".
    EXPECT_EQ(seen, (std::vector<std::string>{"Row/P2 (before)", "Row/P2", "Row/P3 (before)", "Row/P3",
                                              "Row/P3 (after)"}));
    h.ok("key shift+tab");
    h.ok("key shift+tab");
    h.ok("key enter");
    // Two steps back from "Row/P3 (after)" lead to "Row/P3 (before)". P3 is 100 wide with its
    // middle at 200, so its left edge is at 150.
    EXPECT_EQ(journal(), (std::vector<std::string>{"release on Row/P3 at 150 0"}))
        << "let go between P2 and P3, on P3's edge";
}

TEST_F(FocusTest, TwoSwitchesStepAndChooseOneSwitchChoosesWhileTheRingScans) {
    engine::FocusSystem& f = h.engine->focus();
    f.setMode(engine::FocusSystem::Mode::TwoSwitches);
    // Space, which chooses in the plain key mode, is the step switch here, and Enter still
    // chooses.
    EXPECT_EQ(press("space", 2), (std::vector<std::string>{"A", "B"}));
    h.ok("key enter");
    EXPECT_EQ(journal(), (std::vector<std::string>{"tap at 200 300"}));

    f.setMode(engine::FocusSystem::Mode::Scanning);
    f.setScanSeconds(0.5);
    const double from = h.engine->time();
    std::vector<std::string> where;
    // The ring starts from B. 1.55 s holds three steps of 0.5 s, with 0.05 s to spare for a step
    // that falls on a slightly late frame. Dividing by 0.5 and rounding turns each trace time into
    // a step number.
    for (auto& l : grep(h.ok("wait 1.55"), "] focus ")) {
        const double t = std::stod(l.substr(l.find('[') + 1));
        where.push_back(std::to_string(std::lround((t - from) / 0.5)) + " " + l.substr(l.find("focus ") + 6));
    }
    EXPECT_EQ(where, (std::vector<std::string>{"1 C", "2 D", "3 Board/Item"})) << "a step every half second";
    // The first key steps and the second chooses. The ring scans by itself here, so the step key
    // is left at 0.
    f.setSwitchKeys(0, engine::key::Left); // a learnt switch
    h.ok("key left");
    // The scan stopped on Board/Item, so choosing there lifts the piece, which proves Left now
    // chooses.
    EXPECT_TRUE(f.carrying());
    f.setScanSeconds(99);
    EXPECT_EQ(f.scanSeconds(), engine::FocusSystem::kMaxScanSeconds);
}

TEST_F(FocusTest, EscapeLearntOrUsedAsASwitchIsNoBack) {
    engine::FocusSystem& f = h.engine->focus();
    int learnt = 0;
    f.learnNextKey([&](int code) { learnt = code; });
    // The waiting callback gets this key, and the empty journal at the end shows it did not also
    // act as Back.
    h.ok("key escape");
    EXPECT_EQ(learnt, engine::key::Escape);
    f.setMode(engine::FocusSystem::Mode::TwoSwitches);
    f.setSwitchKeys(engine::key::Escape, engine::key::Enter);
    EXPECT_EQ(press("escape", 2), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(journal().empty()) << "Back went nowhere";
}

TEST_F(FocusTest, ASceneWithNothingToTouchSaysSo) {
    h.scene("Empty", R"({"objects": [{"name": "Nothing"}]})");
    // Puts the ring on A first, so that loading the empty scene has a stop to take away and a
    // change to trace.
    press("tab", 1);
    auto moved = grep(h.ok("load Empty"), "] focus ");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].substr(moved[0].find("focus")), "focus none");
    // The ring is already on nothing, so a further Tab changes nothing and traces no line.
    EXPECT_EQ(press("tab", 1), (std::vector<std::string>{""}));
}

} // namespace
