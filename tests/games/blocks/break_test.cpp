// The tap-to-break games: crack stages per tap, the colour names, praise and
// dance timings, and the wrong-colour taps of "BreakByColour".
#include "blocks_fixture.h"

using namespace blocks_test;

namespace {

TEST(BreakBlocksGame, ThreeTapsCrackThenBreakAndNameTheColour) {
    Game g("BreakBlocks");
    const std::string block = "UI Root/Blocks/Block_violet_1";
    // The answer holds just the lines this tap caused, so the counts below are per tap and not for
    // the whole run.
    auto first = g.ok("tap " + block);
    EXPECT_EQ(count(first, "audio _GameController/HitSound play SoundFx/hit"), 1);
    EXPECT_EQ(count(first, "picture " + block + " Textures/BreakBlocks/block_stage2"), 1);
    EXPECT_EQ(count(first, "active UI Root/Bursts/Block_violet_1 true"), 1);
    EXPECT_EQ(g.get(block, "BlockTapped.tapCounter"), "1");

    auto second = g.ok("tap " + block);
    EXPECT_EQ(count(second, "picture " + block + " Textures/BreakBlocks/block_stage3"), 1);
    // The burst is switched off and on again, so it plays anew.
    EXPECT_EQ(count(second, "active UI Root/Bursts/Block_violet_1 false"), 1);
    EXPECT_EQ(count(second, "active UI Root/Bursts/Block_violet_1 true"), 1);
    // The colour is spoken by the tap that breaks the block, not by the ones that crack it.
    EXPECT_EQ(count(second, "Lines/Colors/"), 0);

    auto third = g.ok("tap " + block);
    // The breaking tap destroys the block instead of giving it another crack picture.
    EXPECT_EQ(count(third, "picture " + block), 0);
    EXPECT_EQ(count(third, "audio _GameController/Narration oneshot Lines/Colors/violet"), 1);
    EXPECT_EQ(count(third, "oneshot SoundFx/magic-chime-01"), 1);
    EXPECT_EQ(count(third, "destroy " + block), 1);
    EXPECT_EQ(g.get("_GameController", "BreakBlock_Manager.score"), "1");
    EXPECT_TRUE(values(g.h, "find BlockTapped id=violet").empty());
    // The burst outlives its block.
    EXPECT_EQ(g.get("UI Root/Bursts/Block_violet_1", "active"), "true");
}

TEST(BreakBlocksGame, PraiseHalfASecondAfterEachBlockAndTheDanceAfterTheFifthThenRest) {
    Game g("BreakBlocks");
    auto blocks = values(g.h, "find BlockTapped");
    ASSERT_GE(blocks.size(), 6u);
    for (int b = 0; b < 6; ++b) {
        for (int k = 0; k < 3; ++k)
            g.ok("tap " + blocks[b]);
        const double broke = stamp(lastOf(g.log(), "destroy " + blocks[b]));
        g.ok("wait 1.2"); // the praise line (1 s) has ended before the next block
        const std::string praise = firstAfter(g.log(), kPraise, broke);
        const std::string dance = firstAfter(g.log(), kDance, broke);
        if (b == 4) {
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), broke + 0.5)) << dance;
            EXPECT_TRUE(praise.empty()) << praise;
        } else if (b == 5) {
            // A block broken while the characters dance still breaks, but the game is won.
            EXPECT_TRUE(praise.empty()) << praise;
            EXPECT_TRUE(dance.empty()) << dance;
        } else {
            ASSERT_FALSE(praise.empty()) << "block " << b + 1;
            EXPECT_TRUE(near(stamp(praise), broke + 0.5)) << praise;
            EXPECT_TRUE(dance.empty()) << "block " << b + 1 << ": " << dance;
        }
    }
    // The praise cycle ran through the four lines before the dance: 2, 3, 4, 1.
    EXPECT_EQ(count(g.log(), kDance), 1);
    EXPECT_EQ(lastOf(g.log(), kPraise).substr(lastOf(g.log(), kPraise).find("Congrats/")),
              "Congrats/congrats1");
}

TEST(BreakByColourGame, InstructionTextAndSpokenLineAlwaysMatch) {
    const std::map<std::string, std::string> shouted = {
        {"red", "RED"}, {"black", "BLACK"}, {"blue", "BLUE"}, {"green", "GREEN"}, {"yellow", "YELLOW"}};
    std::set<std::string> drawn;
    // Enough seeds for each of the five colours to be drawn at least once, which the size check
    // after the loop confirms.
    for (int seed = 1; seed <= 25; ++seed) {
        Game g("BreakByColour", seed);
        const std::string colour = text(g.h, "_GameController", "BreakByColor_Manager.winningColour");
        // Stops here on an unknown colour, because the at() call further down would throw on it.
        ASSERT_TRUE(shouted.count(colour)) << "seed " << seed << ": " << colour;
        drawn.insert(colour);
        const std::string shown = text(g.h, "UI Root/GameMessage", "Label.text");
        EXPECT_EQ(shown, "Tap the " + shouted.at(colour) + " Blocks until they break");
        const std::string line = "Lines/UserMessages/14_" + colour;
        EXPECT_EQ(count(g.log(), "audio _GameController/Narration play " + line), 1) << "seed " << seed;
        // The voice says the words on the screen.
        const engine::AssetInfo* spoken = g.h.engine->assets().peek(line);
        ASSERT_NE(spoken, nullptr) << line;
        auto lower = [](std::string t) {
            for (char& c : t)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            return t;
        };
        // The label shouts the colour in capitals, so case is ignored and only the wording has to
        // agree.
        EXPECT_EQ(lower(spoken->text), lower(shown));
        // Every colour it can draw has three blocks in the scene.
        EXPECT_GE(values(g.h, "find BlockTapColor id=" + colour).size(), 3u);
        // The speaker says it again.
        auto again = g.ok("tap UI Root/Speaker");
        // Counted in this tap's own lines, since the full log now holds the line twice.
        EXPECT_EQ(count(again, "audio _GameController/Narration play " + line), 1);
    }
    EXPECT_EQ(drawn.size(), 5u);
}

TEST(BreakByColourGame, WrongColourIsAMistakeAndLeavesTheBlockWhole) {
    Game g("BreakByColour", 3);
    const std::string colour = text(g.h, "_GameController", "BreakByColor_Manager.winningColour");
    std::string other;
    // Takes the first block whose id is not the winning colour; which one that is depends on the
    // seed.
    for (auto& p : values(g.h, "find BlockTapColor"))
        if (text(g.h, p, "BlockTapColor.id") != colour) {
            other = p;
            break;
        }
    ASSERT_FALSE(other.empty());
    // Five taps are more than the three that break a right block, so a wrong tap that was counted
    // after all would end in a destroy line.
    for (int k = 0; k < 5; ++k) {
        auto out = g.ok("tap " + other);
        EXPECT_EQ(count(out, "picture " + other), 0);
        EXPECT_EQ(count(out, "SoundFx/hit"), 0);
        EXPECT_EQ(count(out, "destroy"), 0);
        // Just the first clip is checked by name, which shows that the cycle starts at the second
        // line as the praise does.
        if (k == 0) {
            EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
        }
        g.ok("wait 1.1"); // the try-again line ends, so the next one is due
    }
    EXPECT_EQ(g.get(other, "BlockTapColor.tapCounter"), "0");
    EXPECT_EQ(g.get(other, "active"), "true");
    // One try-again line per wrong tap, round the cycle.
    EXPECT_EQ(count(g.log(), "audio _App/Voice play Lines/TryAgain/"), 5);
    EXPECT_EQ(g.get("_GameController", "BreakByColor_Manager.score"), "0");
}

TEST(BreakByColourGame, ThirdBlockDancesAtOnceAndThenTheGameRests) {
    Game g("BreakByColour", 5);
    const std::string colour = text(g.h, "_GameController", "BreakByColor_Manager.winningColour");
    auto blocks = values(g.h, "find BlockTapColor id=" + colour);
    ASSERT_EQ(blocks.size(), 3u);
    for (int b = 0; b < 3; ++b) {
        for (int k = 0; k < 3; ++k)
            g.ok("tap " + blocks[b]);
        const double broke = stamp(lastOf(g.log(), "destroy " + blocks[b]));
        if (b == 2) {
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kDance, broke)), broke)) << "the dance comes at once";
            g.ok("wait 1.2");
            EXPECT_TRUE(firstAfter(g.log(), kPraise, broke).empty());
        } else {
            g.ok("wait 1.2");
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kPraise, broke)), broke + 0.5));
            EXPECT_TRUE(firstAfter(g.log(), kDance, broke).empty());
        }
    }
    // Another broken block of the colour (only a fourth could do it) during the dance:
    // it counts, but no chime, no praise and no second dance.
    const double t = g.now();
    auto more = g.ok("call _GameController BreakByColor_Manager.ScoredAPoint " + colour);
    EXPECT_EQ(count(more, "magic-chime-01"), 0);
    EXPECT_EQ(count(more, "log BreakByColor_Manager: the game is won, no chime"), 1);
    g.ok("wait 0.6");
    EXPECT_TRUE(firstAfter(g.log(), kPraise, t).empty());
    EXPECT_EQ(count(g.log(), kDance), 1);
    EXPECT_EQ(g.get("_GameController", "BreakByColor_Manager.score"), "4");
    // A block of another colour reported broken counts nothing.
    g.ok("call _GameController BreakByColor_Manager.ScoredAPoint " +
         std::string(colour == "red" ? "blue" : "red"));
    EXPECT_EQ(g.get("_GameController", "BreakByColor_Manager.score"), "4");
}

} // namespace
