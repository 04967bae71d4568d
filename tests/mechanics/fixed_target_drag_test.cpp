// The fixed-target drag items: each variant, wrong drops, the lifted child and the
// free-placed items, through the driver's touch input. The item classes here are
// shaped like the games' own: a marker, a controller reference and call, a variant.
#include "mech_fixture.h"
#include "mechanics/fixed_target_drag.h"

using namespace testing_support;
using namespace mech_test;

namespace {

// Plays drags on a small board scene and reads the outcome from the engine's answers. The item
// classes bind a marker type, a placement variant and a Judge reference; registerTypes gives them
// the names that scene() writes as component types, and the fixture builds and starts that scene
// anew for each test. A drag makes the item run callController, the Judge logs a line, and the
// tests count such lines and compare positions. Type and field names must agree between describe,
// scene() and the set commands.
class EarsOnSpot : public mechanics::FixedTargetDrag<Surface_Ears> {
  public:
    static void describe(engine::Describe<EarsOnSpot>& d) {
        mechanics::describeFixedTarget(d).field("medicKitRef", &EarsOnSpot::medicKitRef);
    }
    engine::Ref<Judge> medicKitRef;
    EarsOnSpot() : FixedTargetDrag(mechanics::SnapToSpot{-107.67f, -132.8f}) {}

  protected:
    void callController() override { mechanics::call(medicKitRef, &Judge::CheckScore, "medicKitRef"); }
};

// One class per remaining variant, all on the shared cookie marker.
template <class Variant> class CookieItem : public mechanics::FixedTargetDrag<Surface_Cookie> {
  public:
    static void describe(engine::Describe<CookieItem>& d) {
        mechanics::describeFixedTarget(d).field("judgeRef", &CookieItem::judgeRef);
    }
    engine::Ref<Judge> judgeRef;
    // The variant is made without arguments; SnapToSpot, which carries coordinates, gets classes
    // of its own.
    CookieItem() : mechanics::FixedTargetDrag<Surface_Cookie>(Variant{}) {}

  protected:
    void callController() override { mechanics::call(judgeRef, &Judge::CheckScore, "judgeRef"); }
};

class LiftedCookie : public mechanics::LiftedChildDrag<Surface_Cookie> {
  public:
    static void describe(engine::Describe<LiftedCookie>& d) {
        mechanics::describeLiftedChild(
            mechanics::describeFixedTarget(d).field("xrayRef", &LiftedCookie::xrayRef));
    }
    engine::Ref<Judge> xrayRef;
    // The spot has nothing to do with the target: CookiePlate stands at (-300, 250), yet a right
    // drop must end at (148.1, 44.42).
    LiftedCookie() : LiftedChildDrag(mechanics::SnapToSpot{148.1f, 44.42f}) {}

  protected:
    void callController() override { mechanics::call(xrayRef, &Judge::CheckScore, "xrayRef"); }
};

// Has no marker and no variant: wherever it is released, it asks for judgement through
// CheckPositions instead of CheckScore.
class Beaker : public mechanics::FreePlacedDrag {
  public:
    static void describe(engine::Describe<Beaker>& d) {
        d.base<engine::DragDropItem>().field("mostFullRef", &Beaker::mostFullRef);
    }
    engine::Ref<Judge> mostFullRef;

  protected:
    void callController() override { mechanics::call(mostFullRef, &Judge::CheckPositions, "mostFullRef"); }
};

// The four CookieItem instantiations are distinct types, so each needs its own name; scene() and
// commands such as "set Board/Stay Stays.judgeRef null" use these strings.
void registerTypes(engine::Registry& r) {
    registerControllers(r);
    r.add<Beaker>("Beaker");
    r.add<CookieItem<mechanics::ConsumedByEngineDestroy>>("EatenLater");
    r.add<CookieItem<mechanics::ConsumedByToolkitDestroy>>("EatenNow");
    r.add<EarsOnSpot>("EarsOnSpot");
    r.add<LiftedCookie>("LiftedCookie");
    r.add<CookieItem<mechanics::LeftWhereDropped>>("Stays");
    r.add<CookieItem<mechanics::SnapToMarker>>("SnapsToMarker");
}

// Pieces are joined by commas, so the last one must have none after it; the ending closes the
// children, Board, the object list and the root. Items stand 150 or more apart with a size of 80,
// so a press at one's position does not land on its neighbour.
std::string scene() {
    auto item = [](const std::string& type, const std::string& refName) {
        return R"({"type": ")" + type + R"(", ")" + refName + R"(": "Controller"})";
    };
    std::string s =
        R"({"objects": [)" + std::string(kAppObject) +
        R"(, {"name": "Controller", "components": [{"type": "Judge"}]}, {"name": "Board", "children": [)";
    s += piece("CookiePlate", -300, 250, 200, 1, R"({"type": "Surface_Cookie"})") + ", ";
    s += piece("EarsTarget", 300, 250, 200, 1, R"({"type": "Surface_Ears"})") + ", ";
    // No extra component: it catches touches like the other targets but carries no marker, which
    // makes it a wrong drop.
    s += piece("Plain", 700, 250, 200, 1, "") + ", ";
    s += piece("Ears", -700, -300, 80, 2, item("EarsOnSpot", "medicKitRef")) + ", ";
    s += piece("Marker", -550, -300, 80, 2, item("SnapsToMarker", "judgeRef")) + ", ";
    s += piece("Later", -400, -300, 80, 2, item("EatenLater", "judgeRef")) + ", ";
    s += piece("Now", -250, -300, 80, 2, item("EatenNow", "judgeRef")) + ", ";
    s += piece("Stay", -100, -300, 80, 2, item("Stays", "judgeRef")) + ", ";
    // Crumbs starts at z 7, which shows that lifting keeps z while a release sets the position to
    // zero instead of back to its start.
    s +=
        piece(
            "Cookie", 100, -300, 80, 2,
            R"({"type": "LiftedCookie", "xrayRef": "Controller", "offset": 5, "child": "Board/Cookie/Crumbs"})",
            R"({"name": "Crumbs", "position": [0, 0, 7], "components": [{"type": "Widget"}]})") +
        ", ";
    s += piece("Beaker", 300, -300, 80, 2, R"({"type": "Beaker", "mostFullRef": "Controller"})");
    return s + "]}]}";
}

struct FixedTargetTest : ::testing::Test {
    Harness h{registerTypes};
    void SetUp() override {
        h.scene("S", scene());
        h.buildList({"S"});
        h.start();
        h.ok("frames 2");
    }
    // Uses run, not ok, because a missing object is an expected answer here; the last answer line
    // is "ok" when the path was found.
    bool exists(const std::string& path) { return h.run("get " + path + " position").back() == "ok"; }
};

TEST_F(FixedTargetTest, ARightDropCallsTheControllerOnceAndEndsInTheVariantsState) {
    struct Case {
        std::string item, target;
        int dropX, dropY;
        std::string endPosition; // empty: destroyed
    };
    // Drops beside the target's centre tell the variants apart: Marker is released at (-260, 230)
    // and must move to the plate's (-300, 250), while Stay is released at (-330, 280) and must not
    // move.
    const std::vector<Case> cases = {
        // The spot, wherever the target stands.
        {"Board/Ears", "EarsTarget", 310, 240, "[-107.67, -132.8, 0]"},
        // Exactly the marker object's local position.
        {"Board/Marker", "CookiePlate", -260, 230, "[-300, 250, 0]"},
        {"Board/Later", "CookiePlate", -300, 250, ""},
        {"Board/Now", "CookiePlate", -300, 250, ""},
        // Where it was released.
        {"Board/Stay", "CookiePlate", -330, 280, "[-330, 280, 0]"},
        {"Board/Cookie", "CookiePlate", -300, 250, "[148.1, 44.42, 0]"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto out = h.ok("dragat " + c.item + " " + std::to_string(c.dropX) + " " + std::to_string(c.dropY));
        EXPECT_EQ(countOf(logLines(out), "CheckScore"), 1);
        EXPECT_EQ(countOf(out, "play Lines/TryAgain/"), 0);
        // A destroyed item has no position or widget left to ask for, so its checks end here.
        if (c.endPosition.empty()) {
            EXPECT_FALSE(exists(c.item));
            continue;
        }
        EXPECT_EQ(h.value("get " + c.item + " position"), c.endPosition);
        // No base release: it never catches touches again, so a second drag does nothing.
        EXPECT_EQ(h.value("get " + c.item + " Widget.catchTouches"), "false");
        out = h.ok("dragat " + c.item + " 800 -450");
        EXPECT_EQ(countOf(out, "CheckScore") + countOf(out, "play Lines/TryAgain/"), 0);
        EXPECT_EQ(h.value("get " + c.item + " position"), c.endPosition);
    }
}

TEST_F(FixedTargetTest, TheEngineDestroyLeavesTheItemInPlaceUntilTheFrameEnds) {
    // A "destroy" trace comes at the end of the release frame for the engine's destroy,
    // at once (before the controller's next log) for the toolkit's; both are gone after.
    auto later = h.ok("drag Board/Later Board/CookiePlate");
    auto now = h.ok("drag Board/Now Board/CookiePlate");
    // Keeps the controller's log and the destroy traces in their order and cuts the stamp up to "]
    // ", so exact lists can be compared: one call, then one destroy.
    auto order = [](const std::vector<std::string>& out) {
        std::vector<std::string> seen;
        for (auto& l : out)
            if (l.find("CheckScore") != std::string::npos || l.find("] destroy ") != std::string::npos)
                seen.push_back(l.substr(l.find("] ") + 2));
        return seen;
    };
    EXPECT_EQ(order(later), (std::vector<std::string>{"log CheckScore", "destroy Board/Later"}));
    EXPECT_EQ(order(now), (std::vector<std::string>{"log CheckScore", "destroy Board/Now"}));
    EXPECT_FALSE(exists("Board/Later"));
    EXPECT_FALSE(exists("Board/Now"));
}

TEST_F(FixedTargetTest, WrongDropsReturnToStartWithOneTryAgainAndStayDraggable) {
    const std::vector<std::string> drops = {
        "dragat Board/Ears 0 -450",          // empty space
        "drag Board/Ears Board/Plain",       // no marker
        "drag Board/Ears Board/CookiePlate", // another kind of marker
    };
    // The same item takes all three drops in turn, so each pass also relies on the one before
    // having put it back and left it touchable.
    for (auto& cmd : drops) {
        SCOPED_TRACE(cmd);
        auto out = h.ok(cmd);
        EXPECT_EQ(countOf(out, "play Lines/TryAgain/"), 1);
        EXPECT_EQ(countOf(out, "CheckScore"), 0);
        EXPECT_EQ(h.value("get Board/Ears position"), "[-700, -300, 0]");
        EXPECT_EQ(h.value("get Board/Ears Widget.catchTouches"), "true");
        h.ok("wait 3");
    }
    // A cookie-marker item on the ears' target is just as wrong.
    EXPECT_EQ(countOf(h.ok("drag Board/Marker Board/EarsTarget"), "play Lines/TryAgain/"), 1);
    EXPECT_EQ(h.value("get Board/Marker position"), "[-550, -300, 0]");
    EXPECT_EQ(countOf(logLines(h.ok("drag Board/Ears Board/EarsTarget")), "CheckScore"), 1);
}

TEST_F(FixedTargetTest, TheLiftedChildIsOffsetOnlyWhileCarried) {
    struct Case {
        // x takes the full offset and y half of it in whole numbers: 5 gives 5 / 2 = 2, and -5
        // gives -2.
        int offset;
        std::string lifted;
    };
    // The half rounds toward zero.
    const std::vector<Case> cases = {{5, "[5, 2, 7]"}, {-5, "[-5, -2, 7]"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.offset);
        h.ok("set Board/Cookie LiftedCookie.offset " + std::to_string(c.offset));
        // The pass before leaves the child at [0, 0, 0], so z must be set to 7 again before the
        // next lift can be checked.
        h.ok("set Board/Cookie/Crumbs position [0, 0, 7]");
        h.ok("press 100 -300");
        EXPECT_EQ(logLines(h.ok("move 60 -300")), (std::vector<std::string>{"moving"}));
        EXPECT_EQ(h.value("get Board/Cookie/Crumbs position"), c.lifted);
        // A second move must not add the offset again, so the expected position is the same.
        h.ok("move 0 -450");
        EXPECT_EQ(h.value("get Board/Cookie/Crumbs position"), c.lifted);
        h.ok("release"); // wrong drop
        EXPECT_EQ(h.value("get Board/Cookie/Crumbs position"), "[0, 0, 0]");
        EXPECT_EQ(h.value("get Board/Cookie position"), "[100, -300, 0]");
        h.ok("wait 3");
    }
    // Comes last because a right drop finishes the item.
    h.ok("drag Board/Cookie Board/CookiePlate"); // right drop
    EXPECT_EQ(h.value("get Board/Cookie/Crumbs position"), "[0, 0, 0]");
}

TEST_F(FixedTargetTest, AFreePlacedItemAsksForJudgementAtEveryReleaseAndStaysMovable) {
    const std::vector<std::string> moves = {"dragat Board/Beaker 500 -300", "dragat Board/Beaker 0 -450",
                                            "drag Board/Beaker Board/CookiePlate"};
    const std::vector<std::string> ends = {"[500, -300, 0]", "[0, -450, 0]", "[-300, 250, 0]"};
    // The item is not put back between moves: each drag starts where the last one ended, which
    // shows that it can still be moved.
    for (size_t i = 0; i < moves.size(); ++i) {
        auto out = h.ok(moves[i]);
        EXPECT_EQ(logLines(out), (std::vector<std::string>{"CheckPositions"}));
        EXPECT_EQ(countOf(out, "play Lines/TryAgain/"), 0);
        EXPECT_EQ(h.value("get Board/Beaker position"), ends[i]);
    }
}

TEST_F(FixedTargetTest, AnEmptyControllerReferenceWritesOneErrorLine) {
    // The drop itself is right, so the item does reach its controller call; the name handed to
    // mechanics::call lets the error line say which field is empty.
    h.ok("set Board/Stay Stays.judgeRef null");
    auto out = h.ok("drag Board/Stay Board/CookiePlate");
    EXPECT_EQ(countOf(out, "] error "), 1);
    EXPECT_EQ(countOf(out, "judgeRef"), 1);
}

} // namespace
