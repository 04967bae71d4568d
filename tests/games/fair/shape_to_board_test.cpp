// The shape board: a shape dropped on its outline sits there for good, with the
// placing sound, its name, fireworks and the chime; a praise line follows 0.8 s
// later, and after the seventh the dance comes 0.5 s later instead. A wrong drop
// is the try-again line and the shape goes back.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const char* kSaid = "audio _GameController/Narration oneshot Lines/Misc/";
const char* kPlaced = "audio _GameController/Soundfx play SoundFx/place";
const char* kShapes[] = {"moon", "circle", "star", "square", "heart", "triangle", "diamond"};

std::string shape(const std::string& id) {
    return "UI Root/Board/Shape_" + id;
}
std::string outline(const std::string& id) {
    return "UI Root/Board/Outline_" + id;
}

TEST(ShapeToBoard, EachShapeStaysOnItsOutlineIsNamedAndTheSeventhDances) {
    Game g("ShapeToBoard", 2);
    for (int i = 0; i < 7; ++i) {
        const std::string s = kShapes[i];
        SCOPED_TRACE(s);
        auto out = g.ok(drag(shape(s), outline(s)));
        EXPECT_EQ(count(out, kPlaced), 1);
        EXPECT_EQ(count(out, kSaid + s), 1);
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(g.get(shape(s), "position"), g.get(outline(s), "position"));
        EXPECT_EQ(g.get(shape(s), "Drag_ShapesToBoard.enabled"), "false");
        EXPECT_EQ(g.get("_GameController", "ShapeToBoard_Manager.score"), std::to_string(i + 1));
        const double at = stamp(lastOf(out, kChime));
        // a placed shape no longer comes off the board
        const auto moved = g.ok("dragat \"" + shape(s) + "\" 500 -420");
        EXPECT_EQ(count(moved, kMistake) + count(moved, kChime), 0);
        EXPECT_EQ(g.get(shape(s), "position"), g.get(outline(s), "position"));
        auto later = g.ok("wait 2");
        if (i < 6) {
            EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + 0.8)) << testing::PrintToString(later);
            EXPECT_EQ(count(later, kDance), 0);
        } else {
            EXPECT_EQ(count(later, kPraise), 0);
            EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 0.5)) << testing::PrintToString(later);
        }
    }
}

TEST(ShapeToBoard, AWrongDropIsTheTryAgainLineAndTheShapeGoesBack) {
    Game g("ShapeToBoard");
    const std::string shown = g.get(shape("star"), "position");
    for (const std::string& cmd :
         {drag(shape("star"), outline("heart")), "dragat \"" + shape("star") + "\" 500 -420"}) {
        SCOPED_TRACE(cmd);
        auto out = g.ok(cmd);
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, kSaid) + count(out, kPlaced), 0);
        EXPECT_EQ(g.get(shape("star"), "position"), shown);
        EXPECT_EQ(g.get(shape("star"), "Drag_ShapesToBoard.enabled"), "true");
        g.ok("wait 1.5");
    }
    EXPECT_EQ(g.get("_GameController", "ShapeToBoard_Manager.score"), "0");
    EXPECT_EQ(count(g.ok(drag(shape("star"), outline("star"))), std::string(kSaid) + "star"), 1);
}

} // namespace
