// The balloons: a brush takes its colour and rises out of the row (red is taken
// from the start); the balloon of that colour is painted with fireworks, the
// whistle and its colour's name, any other gets the try-again line at once; the
// fifth painted balloon ends the game 1.4 s later, with no praise.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const std::string kController = "_GameController";
// Ends with the dot, so a field or method name can be appended directly: "score" gives
// "Balloon_Manager.score".
const std::string kManager = "Balloon_Manager.";
const char* kWhistle = "audio _GameController/BrushSound oneshot SoundFx/Whistle";

std::string brush(const std::string& c) {
    return "UI Root/Brush_" + c;
}
std::string balloon(const std::string& c) {
    return "UI Root/Balloon_" + c;
}

// The balloon's button handler: "red" -> "RedIglooPressed".
std::string handler(std::string c) {
    c[0] = char(c[0] - 'a' + 'A');
    return c + "IglooPressed";
}

// manager() returns the text the get command prints, so a string field comes back with its quotes
// and a number without them. at() reads the engine object directly and dereferences what findPath
// gives, so the path must exist.
struct Balloons : Game {
    Balloons() : Game("Balloons") {}
    std::string manager(const std::string& field) { return get(kController, kManager + field); }
    engine::Vec3 at(const std::string& path) { return h.engine->findPath(path)->localPosition; }
};

struct Brush {
    const char* colour;
    // The height y of the brush while it is taken. It differs by colour and is compared exactly,
    // with no tolerance.
    float raised;
};
const Brush kBrushes[] = {
    {"red", -408.1f}, {"blue", -418.6f}, {"green", -415.3f}, {"yellow", -408.1f}, {"pink", -410.38f}};

// All five taps happen in one game, so each tap must also lower the brush raised before it. The
// first tap is on red, which is already up and has to stay at its raised height.
TEST(Balloons, ABrushTakesItsColourAndRisesWhileTheOthersGoBackToTheirRows) {
    Balloons g;
    EXPECT_EQ(g.manager("activeColor"), "\"red\"") << "red is taken before any tap";
    // Where the scene put the brushes (red raised); the row keeps each one's x and z.
    std::map<std::string, engine::Vec3> start;
    // Read before the list below is replaced and before any tap, so these are the scene's own
    // positions.
    for (const Brush& b : kBrushes)
        start[b.colour] = g.at(brush(b.colour));
    EXPECT_GT(start["red"].y, -519.f);
    // The entries for red and blue are made to stand out: red gets y -300 and z 4, blue gets z 3.
    // Red must still come to rest at -519 and z 0, so its entry is not what lowers it, while blue
    // must come back with the 3 from its entry.
    g.ok("set " + kController + " " + kManager +
         "startingBrushPositions [[-440, -300, 4], [-220, -519, 3], [0, -519, 0], [220, -519, 0], [440, "
         "-519, 0]]");
    for (const Brush& b : kBrushes) {
        SCOPED_TRACE(b.colour);
        auto out = g.ok("tap " + brush(b.colour));
        EXPECT_EQ(count(out, "audio _GameController/BrushSound play SoundFx/tap"), 1);
        EXPECT_EQ(g.manager("activeColor"), std::string("\"") + b.colour + "\"");
        const engine::Vec3 p = g.at(brush(b.colour));
        // Taking a brush changes y and z but not x. Blue shows the z part: its row entry has z 3,
        // yet it is raised at y -418.6 and z 0.
        EXPECT_EQ(p, (engine::Vec3{start[b.colour].x, b.raised, 0})) << "raised, at z 0";
        if (std::string(b.colour) != "red") {
            EXPECT_EQ(g.at(brush("red")), (engine::Vec3{-440, -519, 0})) << "red rests at -519, z 0";
        }
        if (std::string(b.colour) != "blue") {
            EXPECT_EQ(g.at(brush("blue")), (engine::Vec3{-220, -519, 3})) << "the others keep their start z";
        }
        // These three start at rest, so the scene position is also where they must return. Red
        // cannot be checked this way, because its start position is the raised one.
        for (const char* other : {"yellow", "pink", "green"}) {
            if (std::string(b.colour) != other) {
                EXPECT_EQ(g.at(brush(other)), start[other]) << other;
            }
        }
    }
}

TEST(Balloons, EachBalloonIsPaintedOnlyWithItsOwnColour) {
    for (const Brush& b : kBrushes) {
        const std::string c = b.colour;
        SCOPED_TRACE(c);
        // With another brush: the try-again line at once, nothing painted.
        {
            Balloons g;
            // Blue is the wrong brush for every balloon except the blue one, which gets green. Red
            // would not do for the red balloon, being taken from the start.
            const std::string wrong = c == "blue" ? "green" : "blue";
            g.ok("tap " + brush(wrong));
            const std::string white = g.get(balloon(c), "Picture.picture");
            auto out = g.ok("tap " + balloon(c));
            EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
            EXPECT_EQ(count(out, "spawn"), 0);
            EXPECT_EQ(count(out, "Whistle"), 0);
            EXPECT_EQ(g.get(balloon(c), "Picture.picture"), white);
            EXPECT_EQ(g.get(balloon(c), "Animator.enabled"), "false");
            EXPECT_EQ(g.manager("score"), "0");
            EXPECT_EQ(g.manager("activeColor"), "\"" + wrong + "\"") << "a balloon never changes the colour";
        }
        // With its own brush: painted, fireworks where it was touched, whistle, its name, and up it goes.
        Balloons g;
        if (c != "red") g.ok("tap " + brush(c)); // red needs no tap
        // Read before the tap, because the balloon starts to rise once painted. The expected
        // fireworks line is built through a stream, which writes -220 as "-220", where
        // std::to_string would add six decimals.
        const engine::Vec3 was = g.at(balloon(c));
        auto out = g.ok("tap " + balloon(c));
        EXPECT_EQ(count(out, "picture " + balloon(c) + " Textures/Baloons/baloon_" + c), 1);
        std::ostringstream fireworks;
        fireworks << "spawn Prefabs/Fireworks Fireworks " << was.x << " " << was.y;
        EXPECT_EQ(count(out, fireworks.str()), 1);
        EXPECT_EQ(count(out, kWhistle), 1);
        EXPECT_EQ(count(out, "audio _GameController/Narration oneshot Lines/Misc/" + c), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(g.get(balloon(c), "Animator.enabled"), "true");
        EXPECT_EQ(g.manager("score"), "1");
        const double at = stamp(lastOf(out, kWhistle));
        // Two seconds reach past the 1.4 s mark, and the output holds only what is logged during
        // the wait.
        auto later = g.ok("wait 2");
        EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + 1.4)) << testing::PrintToString(later);
        EXPECT_GT(g.at(balloon(c)).y, was.y + 200) << "it floats away";
        g.ok("wait 4");
        EXPECT_GT(g.at(balloon(c)).y, 540 + 150) << "out of the sky, so it is painted once";
    }
}

TEST(Balloons, TheFifthPaintedBalloonEndsTheGameWithoutPraise) {
    Balloons g;
    // Red comes second, after pink has been taken, so here it needs its own brush tap like the
    // others.
    const char* order[] = {"pink", "red", "green", "yellow", "blue"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(order[i]);
        g.ok("tap " + brush(order[i]));
        auto out = g.ok("tap " + balloon(order[i]));
        const double at = stamp(lastOf(out, kWhistle));
        // The delays below are measured from this time, so the test stops here if there is no
        // usable whistle stamp.
        ASSERT_GT(at, 0);
        auto later = g.ok("wait 2");
        if (i < 4) {
            EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + 1.4));
            EXPECT_EQ(count(later, kDance), 0);
        } else {
            EXPECT_EQ(count(later, kPraise), 0);
            const std::string dance = firstAfter(later, kDance);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), at + 1.4)) << dance;
            EXPECT_EQ(count(later, "spawn Prefabs/Zozez_dance"), 1);
        }
    }
    EXPECT_EQ(g.manager("score"), "5");
}

// A painted balloon is done: tapped again while it rises (its own brush still
// taken, or another one), or called straight, it neither counts nor corrects,
// and five taps on one balloon are no win.
TEST(Balloons, APaintedBalloonIsDone) {
    for (const Brush& b : kBrushes) {
        const std::string c = b.colour;
        SCOPED_TRACE(c);
        Balloons g;
        g.ok("tap " + brush(c));
        g.ok("tap " + balloon(c));
        ASSERT_EQ(g.manager("score"), "1");
        EXPECT_EQ(g.get(balloon(c), "Button.isEnabled"), "false");
        for (int i = 0; i < 4; ++i) {
            auto out = g.ok("tap " + balloon(c));
            EXPECT_EQ(count(out, kWhistle) + count(out, "spawn") + count(out, "Lines/Misc/"), 0);
            g.ok("frames 5");
        }
        g.ok("tap " + brush(c == "blue" ? "green" : "blue"));
        g.ok("wait 1.5"); // the praise for the one balloon is over
        auto other = g.ok("tap " + balloon(c));
        EXPECT_EQ(count(other, kMistake), 0) << "another brush on a painted balloon is no mistake";
        g.ok("tap " + brush(c));
        for (int i = 0; i < 5; ++i)
            g.ok("call " + kController + " " + kManager + handler(c));
        EXPECT_EQ(g.manager("score"), "1");
        auto later = g.ok("wait 3");
        EXPECT_EQ(count(later, kWhistle) + count(later, kPraise) + count(later, kDance), 0);
    }
}

TEST(Balloons, ASceneWithoutABrushWritesOneLineAndTheGameGoesOn) {
    Balloons g;
    g.h.expectError("empty brush handle");
    g.h.expectError("empty redBrush handle");
    // With red's handle cleared, taking blue logs an error in that same tap's output. The colour
    // must change all the same, and the blue balloon must still count.
    g.ok("set " + kController + " " + kManager + "redBrush null");
    auto out = g.ok("tap " + brush("blue"));
    EXPECT_FALSE(testing_support::grep(out, " error ").empty());
    EXPECT_EQ(g.manager("activeColor"), "\"blue\"");
    g.ok("tap " + balloon("blue"));
    EXPECT_EQ(g.manager("score"), "1");
}

// The scene gives the raised heights; a brush past the end of its list takes its
// colour where it stands, with one error line.
TEST(Balloons, AShortListOfRaisedHeightsWritesOneLineAndTheColourIsTaken) {
    Balloons g;
    g.h.expectError("no raised height for the pink brush");
    g.ok("set " + kController + " " + kManager + "raisedHeights [-408.1, -418.6, -408.1]");
    const engine::Vec3 before = g.at(brush("pink"));
    auto out = g.ok("tap " + brush("pink"));
    EXPECT_EQ(count(out, "error"), 1);
    EXPECT_EQ(g.manager("activeColor"), "\"pink\"");
    EXPECT_EQ(g.at(brush("pink")), before);
    g.ok("tap " + brush("yellow"));
    EXPECT_EQ(g.at(brush("yellow")).y, -408.1f) << "the brushes the list reaches still rise";
}

} // namespace
