// The pairs game: the wobbling first block, wrong pairs released, fireworks at
// both touch points (or the mouse), and the dance at the eighth pair.
#include "blocks_fixture.h"

using namespace blocks_test;

namespace {

// n is 1 or 2, for the two blocks of a kind: blockOf("red", 1) gives "UI Root/Blocks/Pair_red_1".
// The tests find blocks by this path, so it has to follow the scene's hierarchy and names.
std::string blockOf(const std::string& kind, int n) {
    return "UI Root/Blocks/Pair_" + kind + "_" + std::to_string(n);
}

TEST(MatchBlocksGame, FirstBlockWobblesAndCannotBeTakenTwice) {
    Game g("MatchBlocks");
    const std::string red = blockOf("red", 1);
    auto out = g.ok("tap " + red);
    EXPECT_EQ(count(out, "audio _GameController/TapSound play SoundFx/tap"), 1);
    EXPECT_EQ(g.get(red, "Animator.enabled"), "true");
    EXPECT_EQ(g.get(red, "Button.isEnabled"), "false");
    // The swing shows only once simulated time has passed, so the rotation is read after a short
    // wait.
    g.ok("wait 0.2");
    EXPECT_NE(g.rotationZ(red), 0.f) << "it swings";
    // A repeated tap must neither sound nor count. If selectedBlocks rose to 2 here, a block could
    // be paired with itself.
    auto again = g.ok("tap " + red);
    EXPECT_EQ(count(again, "SoundFx/tap"), 0);
    EXPECT_EQ(g.get("_GameController", "MatchBlocks_Manager.selectedBlocks"), "1");
    // The second block of a pair does not wobble; the pair goes.
    auto pair = g.ok("tap " + blockOf("red", 2));
    // The output searched is that of the second tap alone, so both blocks go within that tap, with
    // no wait between.
    EXPECT_EQ(count(pair, "destroy " + red), 1);
    EXPECT_EQ(count(pair, "destroy " + blockOf("red", 2)), 1);
    EXPECT_EQ(count(pair, "magic-chime-01"), 1);
    EXPECT_EQ(count(pair, "Lines/"), 0) << "a pair gets no praise line";
    EXPECT_EQ(g.get("_GameController", "MatchBlocks_Manager.score"), "1");
    EXPECT_EQ(g.get("_GameController", "MatchBlocks_Manager.selectedBlocks"), "0");
}

TEST(MatchBlocksGame, AWrongPairIsReleasedUprightAndTappable) {
    Game g("MatchBlocks");
    const std::string a = blockOf("blue", 1), b = blockOf("green", 2);
    g.ok("tap " + a);
    g.ok("wait 0.2");
    auto out = g.ok("tap " + b);
    EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
    EXPECT_EQ(count(out, "spawn"), 0);
    EXPECT_EQ(count(out, "shake " + b), 1) << "the block that made the wrong pair wobbles, then stands";
    // The second block is still shaking right after the tap, so the released state is read half a
    // second later.
    g.ok("wait 0.5");
    for (const std::string& p : {a, b}) {
        EXPECT_EQ(g.get(p, "Animator.enabled"), "false") << p;
        EXPECT_EQ(g.get(p, "Button.isEnabled"), "true") << p;
        // The comparison is exact: a block whose wobble merely stopped mid-swing would keep its
        // tilt and fail here.
        EXPECT_EQ(g.h.engine->findPath(p)->localRotation, (engine::Vec3{0, 0, 0})) << p;
    }
    EXPECT_EQ(g.get("_GameController", "MatchBlocks_Manager.selectedBlocks"), "0");
    // The next tap starts a new attempt.
    g.ok("tap " + b);
    EXPECT_EQ(g.get(b, "Animator.enabled"), "true");
    // The driver gives text values with their quotes, hence the escaped ones. Green as the first
    // id shows that blue was forgotten.
    EXPECT_EQ(g.get("_GameController", "MatchBlocks_Manager.id1"), "\"green\"");
}

TEST(MatchBlocksGame, FireworksWhereEachBlockWasTouched) {
    Game g("MatchBlocks");
    // The two yellow blocks lie far apart, at opposite sides of the board.
    const std::string a = blockOf("yellow", 1), b = blockOf("yellow", 2);
    // Read before the taps, because a matched pair is destroyed and its positions can no longer be
    // asked for.
    const std::string pa = g.get(a, "worldposition"), pb = g.get(b, "worldposition");
    // With equal positions, the checks below could not tell one block's fireworks from the
    // other's.
    ASSERT_NE(pa, pb);
    g.ok("tap " + a);
    auto out = g.ok("tap " + b);
    auto spawns = testing_support::grep(out, "spawn Prefabs/Fireworks");
    ASSERT_EQ(spawns.size(), 2u);
    // Numbers are printed the way the spawn line writes them, without trailing zeros: "[123.0,
    // -45.0, 0.0]" becomes "123 -45".
    auto xy = [](const std::string& pos) { // "[x, y, z]" -> "x y"
        engine::json j = engine::json::parse(pos);
        auto num = [](double v) {
            std::ostringstream s;
            s << v;
            return s.str();
        };
        return num(j[0].get<double>()) + " " + num(j[1].get<double>());
    };
    // The order matters: the first spawn belongs to the block tapped first.
    EXPECT_NE(spawns[0].find(xy(pa)), std::string::npos) << spawns[0] << " vs " << pa;
    EXPECT_NE(spawns[1].find(xy(pb)), std::string::npos) << spawns[1] << " vs " << pb;
    // Fireworks are root objects, at depth 0.41 in world space.
    EXPECT_EQ(g.get("_GameController", "MatchBlocks_Manager.finger2Pos").substr(0, 1), "[");
    EXPECT_NE(g.get("_GameController", "MatchBlocks_Manager.finger2Pos").find("0.41"), std::string::npos);
}

TEST(MatchBlocksGame, TheMouseStandsInWithoutATouchAndTheTouchWinsWithOne) {
    Game g("MatchBlocks");
    // No finger: the mouse position.
    g.ok("mouse 123 -45");
    // The handler is called directly, since a tap would bring a touch of its own and the mouse
    // position would not be used.
    g.ok("call \"" + blockOf("pink", 1) + "\" MatchBlock_Block.BlockPressed");
    auto out = g.ok("call \"" + blockOf("pink", 2) + "\" MatchBlock_Block.BlockPressed");
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks Fireworks 123 -45"), 1);
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks Fireworks#2 123 -45"), 1);
    g.ok("wait 1.5"); // those fireworks are gone
    // A finger held elsewhere wins over the mouse.
    g.ok("press 600 450");
    // The mouse is moved far from the finger, so that fireworks at the wrong source show different
    // coordinates.
    g.ok("mouse -200 -200");
    g.ok("call \"" + blockOf("brown", 1) + "\" MatchBlock_Block.BlockPressed");
    auto touched = g.ok("call \"" + blockOf("brown", 2) + "\" MatchBlock_Block.BlockPressed");
    EXPECT_EQ(count(touched, "Fireworks 600 450"), 1);
    EXPECT_EQ(count(touched, "Fireworks#2 600 450"), 1);
    g.ok("release");
}

TEST(MatchBlocksGame, TheEighthPairDancesAtOnceAndNoneBefore) {
    Game g("MatchBlocks");
    const char* kinds[] = {"red", "blue", "green", "yellow", "orange", "violet", "pink", "brown"};
    for (int i = 0; i < 8; ++i) {
        g.ok("tap " + blockOf(kinds[i], 1));
        auto out = g.ok("tap " + blockOf(kinds[i], 2));
        // i counts from 0, so pairs 1 to 7 expect no dance and i == 7, the eighth, expects one.
        EXPECT_EQ(count(out, kDance), i == 7 ? 1 : 0) << "pair " << i + 1;
        if (i == 7) {
            // The dance carries the time stamp of the last block's destruction, so a delay before
            // it would fail.
            EXPECT_TRUE(
                near(stamp(lastOf(out, kDance)), stamp(lastOf(out, "destroy " + blockOf(kinds[i], 2)))));
        }
    }
    EXPECT_EQ(g.get("_GameController", "MatchBlocks_Manager.score"), "8");
    // The score alone would not show that the board is empty.
    EXPECT_TRUE(values(g.h, "find MatchBlock_Block").empty());
}

} // namespace
