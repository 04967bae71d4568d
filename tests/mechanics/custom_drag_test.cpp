// The generic drag item and drop surface, played through the driver's touch input.
#include "mech_fixture.h"

using namespace testing_support;
using namespace mech_test;

namespace {

// Pieces stand low on the board, places high; every place is larger than a piece,
// so its rim can be hit beside a piece sitting on it.
std::string dragScene(const std::string& controller, const std::string& redFlags, bool withApp = true,
                      bool withController = true) {
    auto drag = [](const std::string& id, const std::string& flags) {
        return R"({"type": "Custom_Drag", "id": ")" + id + "\"" + (flags.empty() ? "" : ", " + flags) + "}";
    };
    auto surface = [](const std::string& id) {
        return R"({"type": "Surface_Generic", "id": ")" + id + R"("})";
    };
    std::string s = R"({"objects": [)";
    if (withApp) s += std::string(kAppObject) + ", ";
    if (withController)
        s += R"({"name": "Controller", "tag": "GameController", "components": [{"type": ")" + controller +
             R"("}]}, )";
    s += R"({"name": "Board", "children": [)" + piece("RedPlace", -300, 200, 150, 1, surface("red")) + ", " +
         piece("BluePlace", 300, 200, 150, 1, surface("blue")) + ", " +
         piece("CapsPlace", 0, 200, 150, 1, surface("Red")) + ", " + piece("Plain", 600, 200, 150, 1, "") +
         ", " + piece("Red", -600, -300, 100, 2, drag("red", redFlags)) + ", " +
         piece("Red2", -400, -300, 100, 2, drag("red", "")) + ", " +
         piece("Blue", -200, -300, 100, 2, drag("blue", "")) + "]}]}";
    return s;
}

struct CustomDragTest : ::testing::Test {
    Harness h{registerControllers};
    void play(const std::string& sceneJson) {
        h.scene("S", sceneJson);
        h.buildList({"S"});
        h.start();
        h.ok("frames 2");
    }
    long tryAgains(const std::vector<std::string>& out) { return countOf(out, "play Lines/TryAgain/"); }
};

TEST_F(CustomDragTest, AnyDropOffAnEqualIdReturnsThePieceWithOneTryAgainAndNoMatch) {
    play(dragScene("MatchNoArg", ""));
    const std::vector<std::string> drops = {
        "dragat Board/Red 800 -450",  // empty space
        "drag Board/Red Board/Plain", // touch-catching, but no drop surface
        "drag Board/Red Board/BluePlace",
        "drag Board/Red Board/CapsPlace", // "Red" is not "red"
    };
    for (auto& cmd : drops) {
        SCOPED_TRACE(cmd);
        auto out = h.ok(cmd);
        EXPECT_EQ(tryAgains(out), 1);
        EXPECT_EQ(countOf(out, "CorrectMatch"), 0);
        EXPECT_EQ(h.value("get Board/Red position"), "[-600, -300, 0]");
        EXPECT_EQ(h.value("get Board/Red Widget.catchTouches"), "true");
        h.ok("wait 3"); // let the try-again line end
    }
    // Still draggable after all of them.
    auto out = h.ok("drag Board/Red Board/RedPlace");
    EXPECT_EQ(logLines(out), (std::vector<std::string>{"CorrectMatch()"}));
    EXPECT_EQ(tryAgains(out), 0);
}

TEST_F(CustomDragTest, APieceWithoutFlagsStaysWhereDroppedAndMatchesAgain) {
    play(dragScene("MatchNoArg", ""));
    EXPECT_EQ(logLines(h.ok("drag Board/Red Board/RedPlace")), (std::vector<std::string>{"CorrectMatch()"}));
    EXPECT_EQ(h.value("get Board/Red position"), "[-300, 200, 0]");
    EXPECT_EQ(h.value("get Board/RedPlace Surface_Generic.id"), "\"red\"");
    // Picked up from the place and dropped on it again: a second match, no try-again.
    auto out = h.ok("dragat Board/Red -240 200");
    EXPECT_EQ(logLines(out), (std::vector<std::string>{"CorrectMatch()"}));
    EXPECT_EQ(tryAgains(out), 0);
    EXPECT_EQ(h.value("get Board/Red position"), "[-240, 200, 0]");
    // The start position is still the first one.
    EXPECT_EQ(tryAgains(h.ok("dragat Board/Red 800 -450")), 1);
    EXPECT_EQ(h.value("get Board/Red position"), "[-600, -300, 0]");
}

TEST_F(CustomDragTest, MatchPositionSnapsOccupiesThePlaceAndLocksThePiece) {
    play(dragScene("MatchNoArg", R"("matchPosition": true)"));
    h.ok("dragat Board/Red -290 190"); // off-centre: the snap puts it exactly on the place
    EXPECT_EQ(h.value("get Board/Red position"), "[-300, 200, 0]");
    EXPECT_EQ(h.value("get Board/RedPlace Surface_Generic.id"), "\"alreadycontainsobject\"");
    EXPECT_EQ(h.value("get Board/Red Custom_Drag.enabled"), "false");

    // Untouchable now: a drag leaves it where it is and sends nothing.
    auto out = h.ok("dragat Board/Red 800 -450");
    EXPECT_EQ(countOf(out, "CorrectMatch") + tryAgains(out), 0);
    EXPECT_EQ(h.value("get Board/Red position"), "[-300, 200, 0]");

    // A second red piece on the place's free rim: the place is taken, so a wrong drop.
    out = h.ok("dragat Board/Red2 -235 200");
    EXPECT_EQ(countOf(out, "CorrectMatch"), 0);
    EXPECT_EQ(tryAgains(out), 1);
    EXPECT_EQ(h.value("get Board/Red2 position"), "[-400, -300, 0]");
}

TEST_F(CustomDragTest, DestroyFlagsRemoveThePlaceThenThePieceAfterTheMessage) {
    struct Case {
        std::string flags;
        std::vector<std::string> gone, kept;
    };
    const std::vector<Case> cases = {
        {R"("destroyMe": true)", {"Board/Red"}, {"Board/RedPlace"}},
        {R"("destroyOther": true)", {"Board/RedPlace"}, {"Board/Red"}},
        {R"("destroyMe": true, "destroyOther": true)", {"Board/RedPlace", "Board/Red"}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.flags);
        Harness fresh{registerControllers};
        fresh.scene("S", dragScene("MatchNoArg", c.flags));
        fresh.buildList({"S"});
        fresh.start();
        fresh.ok("frames 2");
        auto out = fresh.ok("drag Board/Red Board/RedPlace");
        // The message first, then the destroys in order: place, piece.
        std::vector<std::string> seen;
        for (auto& l : out)
            if (l.find("CorrectMatch") != std::string::npos || l.find("] destroy ") != std::string::npos)
                seen.push_back(l.substr(l.find("] ") + 2));
        std::vector<std::string> want = {"log CorrectMatch()"};
        for (auto& g : c.gone)
            want.push_back("destroy " + g);
        EXPECT_EQ(seen, want);
        for (auto& g : c.gone)
            EXPECT_NE(fresh.run("get " + g + " position").back(), "ok") << g;
        for (auto& k : c.kept)
            EXPECT_EQ(fresh.run("get " + k + " position").back(), "ok") << k;
    }
}

TEST_F(CustomDragTest, TheFlagsChooseTheFormOfCorrectMatch) {
    struct Case {
        std::string controller, flags, expected;
    };
    const std::vector<Case> cases = {
        {"MatchNoArg", "", "CorrectMatch()"},
        {"MatchById", R"("sendID": true)", "CorrectMatch(red)"},
        {"MatchByObject", R"("sendGameObject": true)", "CorrectMatch(Board/Red)"},
        {"MatchByObject", R"("sendGameObject": true, "sendID": true)", "CorrectMatch(Board/Red)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.flags);
        Harness fresh{registerControllers};
        fresh.scene("S", dragScene(c.controller, c.flags));
        fresh.buildList({"S"});
        fresh.start();
        fresh.ok("frames 2");
        EXPECT_EQ(logLines(fresh.ok("drag Board/Red Board/RedPlace")),
                  (std::vector<std::string>{c.expected}));
    }
}

TEST_F(CustomDragTest, AudioWhenDraggedGoesOutAtEveryPickUpOnly) {
    play(dragScene("MatchById", R"("audioWhenDragged": true, "sendID": true)"));
    // A press and a release without moving is no pick-up.
    EXPECT_EQ(countOf(h.ok("tap Board/Red"), "AudioWhenDragged"), 0);
    h.ok("press -600 -300");
    EXPECT_EQ(logLines(h.ok("move -560 -300")), (std::vector<std::string>{"AudioWhenDragged(red)"}));
    EXPECT_EQ(countOf(h.ok("move -500 -250"), "AudioWhenDragged"), 0); // once per pick-up, not per move
    h.ok("release");
    h.ok("wait 3");
    EXPECT_EQ(logLines(h.ok("drag Board/Red Board/BluePlace")),
              (std::vector<std::string>{"AudioWhenDragged(red)"}));
    EXPECT_EQ(logLines(h.ok("drag Board/Red Board/RedPlace")),
              (std::vector<std::string>{"AudioWhenDragged(red)", "CorrectMatch(red)"}));
    // A piece without the flag says nothing when picked up.
    EXPECT_EQ(countOf(h.ok("drag Board/Blue Board/BluePlace"), "AudioWhenDragged"), 0);
}

TEST_F(CustomDragTest, TheStartPositionIsTakenOnceWhenThePieceStarts) {
    play(dragScene("MatchNoArg", ""));
    h.ok("set Board/Red position [100, -300, 0]");
    h.ok("frames 1");
    EXPECT_EQ(tryAgains(h.ok("dragat Board/Red 800 -450")), 1);
    EXPECT_EQ(h.value("get Board/Red position"), "[-600, -300, 0]");
}

TEST_F(CustomDragTest, WithoutAppOrGameControllerADropWritesAnErrorLineAndGoesOn) {
    play(dragScene("MatchNoArg", R"("audioWhenDragged": true)", /*withApp=*/false, /*withController=*/false));
    auto out = h.ok("dragat Board/Red 800 -450");
    EXPECT_EQ(countOf(out, "error UserMadeAMistake: no app controller"), 1);
    EXPECT_EQ(countOf(out, "error message AudioWhenDragged sent to no object"), 1);
    EXPECT_EQ(h.value("get Board/Red position"), "[-600, -300, 0]");
    out = h.ok("drag Board/Red Board/RedPlace");
    EXPECT_EQ(countOf(out, "error message CorrectMatch sent to no object"), 1);
}

} // namespace
