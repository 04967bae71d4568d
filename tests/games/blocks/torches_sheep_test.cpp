// The counting games: the drawn target and its instruction, the spoken count,
// taps ignored once the target is reached, and the timings of praise and dance.
#include "blocks_fixture.h"

using namespace blocks_test;

namespace {

// One row describes one counting scene, so both run through the same test. The expected label is
// before, the drawn number and after joined together; i1 and i2 are the clips spoken on either
// side of the number.
struct CountingCase {
    const char* scene;
    const char* manager;
    int lo, hi; // both included
    const char* before;
    const char* after;
    const char* i1;
    const char* i2;
};
// The spaces next to the number belong to before and after: "Tap " + "7" + " Torches!" reads "Tap
// 7 Torches!".
const CountingCase kCounting[] = {
    {"Torches", "Torch_Manager", 4, 10, "Tap ", " Torches!", "Lines/UserMessages/3_1_TapOnTorches",
     "Lines/UserMessages/3_2_TapOnTorches"},
    {"SheepShear", "SheepShear_Manager", 4, 9, "TAP ", " Sheep", "Lines/UserMessages/6_1_TapOnSheep",
     "Lines/UserMessages/6_2_TapOnSheep"},
};

// Works in two halves for each scene: forty seeded games check the range of the target and its
// label, then one more game with chosen clip lengths checks when each part of the instruction
// starts.
TEST(CountingGames, TargetInstructionAndThreeStepNarration) {
    for (const CountingCase& c : kCounting) {
        std::set<int> drawn;
        for (int seed = 1; seed <= 40; ++seed) {
            Game g(c.scene, seed);
            const int n = std::stoi(g.get("_GameController", std::string(c.manager) + ".winningNumber"));
            ASSERT_GE(n, c.lo) << c.scene;
            ASSERT_LE(n, c.hi) << c.scene;
            drawn.insert(n);
            EXPECT_EQ(text(g.h, "UI Root/GameMessage", "Label.text"), c.before + std::to_string(n) + c.after);
        }
        // With each draw already known to lie within lo and hi, the number of different values is
        // enough to prove that none is missing: for Torches 10 - 4 + 1 = 7, for SheepShear 9 - 4 +
        // 1 = 6.
        EXPECT_EQ(int(drawn.size()), c.hi - c.lo + 1) << c.scene << ": every target can come up";

        // Each part follows when the one before has ended; the speaker starts it again.
        Game g(c.scene, 7);
        // The two lengths differ, 0.8 here and 0.6 for the number, so a part timed by the wrong
        // clip shows up in the gaps below.
        g.h.engine->assets().setClipLength(c.i1, 0.8);
        const int n = std::stoi(g.get("_GameController", std::string(c.manager) + ".winningNumber"));
        const std::string number = "Lines/Numbers/" + std::to_string(n);
        g.h.engine->assets().setClipLength(number, 0.6);
        // Taken before the tap, so the searches below skip the telling that began with the scene
        // and find the one the speaker starts.
        const double t0 = g.now();
        g.ok("tap UI Root/Speaker");
        // Long enough for all three starts: the last part begins 0.8 + 0.6 = 1.4 s after the
        // first.
        g.ok("wait 2");
        const std::string p1 = firstAfter(g.log(), std::string("Narration play ") + c.i1, t0);
        const std::string p2 = firstAfter(g.log(), "Narration play " + number, t0);
        const std::string p3 = firstAfter(g.log(), std::string("Narration play ") + c.i2, t0);
        ASSERT_FALSE(p1.empty() || p2.empty() || p3.empty()) << c.scene;
        EXPECT_TRUE(near(stamp(p2), stamp(p1) + 0.8)) << p1 << " / " << p2;
        EXPECT_TRUE(near(stamp(p3), stamp(p2) + 0.6)) << p2 << " / " << p3;
        // The words of the parts are the words on the screen.
        auto said = [&](const std::string& k) { return g.h.engine->assets().peek(k)->text; };
        // Compared with a fixed word and not with before, because the sheep label writes it in
        // capitals.
        EXPECT_EQ(said(c.i1), "Tap");
        // Drops the leading space that only the label needs: " Torches!" becomes "Torches!".
        EXPECT_EQ(said(c.i2), std::string(c.after).substr(1));
    }
}

TEST(TorchesGame, CountsAloudAndDancesSevenTenthsAfterTheLastTorch) {
    Game g("Torches");
    // Replaces the drawn target after loading, so the loop knows that its fourth tap is the last
    // one.
    g.ok("set _GameController Torch_Manager.winningNumber 4");
    auto torches = values(g.h, "find Torch_On");
    // Ten torches match the highest target that can be drawn, and leave a fifth one unlit for the
    // late tap below.
    ASSERT_EQ(torches.size(), 10u);
    for (int i = 0; i < 4; ++i) {
        auto out = g.ok("tap " + torches[i]);
        // The count is a one-shot while the instruction is a play on the same Narration source, so
        // the trace tells the two apart even for the same number clip.
        EXPECT_EQ(
            count(out, "audio _GameController/Narration oneshot Lines/Numbers/" + std::to_string(i + 1)), 1);
        EXPECT_EQ(count(out, "picture " + torches[i] + " Textures/Torches/torch_on"), 1);
        EXPECT_EQ(count(out, "magic-chime-01"), 1);
        EXPECT_EQ(g.get(torches[i], "Button.isEnabled"), "false");
        EXPECT_EQ(g.get(torches[i], "Picture.size"), "[170, 270]");
        // The spoken number marks the moment of lighting; praise is due 0.5 s after it and the
        // dance 0.7 s after it.
        const double lit = stamp(lastOf(out, "Lines/Numbers/"));
        if (i < 3) {
            // Outlasts the 0.5 s praise delay, so this praise is over with before the next torch
            // sets a new starting time for the search.
            g.ok("wait 1.2");
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kPraise, lit)), lit + 0.5)) << "torch " << i + 1;
        } else {
            // Already set by the tap itself, well before the dance, which is the interval the
            // fifth torch is tapped in.
            EXPECT_EQ(g.get("_GameController", "Torch_Manager.gameWin"), "true");
            // A fifth torch tapped before the dance stays unlit and uncounted.
            auto fifth = g.ok("tap " + torches[4]);
            EXPECT_EQ(count(fifth, "picture"), 0);
            EXPECT_EQ(count(fifth, "Lines/Numbers/"), 0);
            g.ok("wait 1");
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kDance, lit)), lit + 0.7));
            EXPECT_TRUE(firstAfter(g.log(), kPraise, lit).empty()) << "no praise for the last torch";
        }
    }
    EXPECT_EQ(g.get("_GameController", "Torch_Manager.score"), "4");
    EXPECT_EQ(count(g.log(), kDance), 1);
}

TEST(TorchesGame, ALitTorchCountsOnceAndTapsDuringTheInstructionCount) {
    Game g("Torches", 2);
    // Stretches the first line to 3 s so that it is still being spoken during the taps below,
    // which take no waits between them.
    g.h.engine->assets().setClipLength("Lines/UserMessages/3_1_TapOnTorches", 3);
    g.ok("tap UI Root/Speaker"); // the instruction starts again and is still speaking
    auto out = g.ok("tap UI Root/Torches/Torch_3");
    // The count plays over the instruction.
    EXPECT_EQ(count(out, "Narration oneshot Lines/Numbers/1"), 1);
    for (int k = 0; k < 3; ++k) {
        auto again = g.ok("tap UI Root/Torches/Torch_3");
        EXPECT_EQ(count(again, "Lines/Numbers/"), 0);
        EXPECT_EQ(count(again, "picture"), 0);
    }
    EXPECT_EQ(g.get("_GameController", "Torch_Manager.score"), "1");
    // Goes just past the 3 s line, when the number becomes due. A first telling left running would
    // bring a second "Narration play" of the number, and a count that cut the instruction off
    // would leave none.
    g.ok("wait 3.2");
    // The speaker started the instruction afresh: it goes on to the number once.
    EXPECT_EQ(count(g.log(), "Narration play Lines/Numbers/"), 1) << "the instruction went on to the number";
}

TEST(TorchesGame, FireworksAtTheFingerWhileItTouches) {
    Game g("Torches");
    // A finger held on the torch while it lights.
    g.ok("press -210 150");
    // Calls the handler directly, so the finger held at -210 150 is the touch it finds.
    auto out = g.ok("call \"UI Root/Torches/Torch_2\" Torch_On.TorchPressed");
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks Fireworks -210 150"), 1);
    g.ok("release");
}

// Shears five sheep one by one, checking picture, burst, sound and label for each, then taps a
// spare sheep to show that a won game no longer reacts.
TEST(SheepShearGame, ShearsCountsOnTheLabelAndDancesAtOnceOnTheLast) {
    Game g("SheepShear", 4);
    g.ok("set _GameController SheepShear_Manager.winningNumber 5");
    auto sheep = values(g.h, "find SheepTapped");
    ASSERT_EQ(sheep.size(), 9u);
    for (int i = 0; i < 5; ++i) {
        auto out = g.ok("tap " + sheep[i]);
        EXPECT_EQ(count(out, "picture " + sheep[i] + " Textures/SheepShear/sheep-shaved"), 1);
        EXPECT_EQ(count(out, "active UI Root/Bursts/Sheep_" + std::to_string(i + 1) + " true"), 1);
        // The shears sound twice in the same frame: the tap's and the count's.
        EXPECT_EQ(count(out, "audio _GameController/Shears play SoundFx/shear"), 2);
        EXPECT_EQ(count(out, "label UI Root/ScoreText \"" + std::to_string(i + 1) + "\""), 1);
        EXPECT_EQ(g.get(sheep[i], "Button.isEnabled"), "false");
        // The changed picture marks the moment of shearing, from which praise and dance are
        // measured.
        const double shorn = stamp(lastOf(out, "sheep-shaved"));
        if (i < 4) {
            g.ok("wait 1.2");
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kPraise, shorn)), shorn + 0.5));
            // A shorn sheep does not react again.
            auto again = g.ok("tap " + sheep[i]);
            EXPECT_EQ(count(again, "picture"), 0);
            EXPECT_EQ(count(again, "shear"), 0);
        } else {
            // Unlike the torches with their 0.7 s, the sheep leave no gap between the last piece
            // and the dance.
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kDance, shorn)), shorn)) << "the dance comes at once";
            EXPECT_EQ(g.get("_GameController", "SheepShear_Manager.gameWon"), "true");
        }
    }
    // After the target every tap is ignored.
    auto late = g.ok("tap " + sheep[6]);
    EXPECT_EQ(count(late, "picture"), 0);
    EXPECT_EQ(count(late, "label"), 0);
    g.ok("wait 1");
    // The wait before this is longer than the 0.5 s praise delay, so praise queued by the last
    // sheep would have shown up by now.
    EXPECT_TRUE(firstAfter(g.log(), kPraise, stamp(lastOf(g.log(), kDance))).empty());
    EXPECT_EQ(g.get("_GameController", "SheepShear_Manager.score"), "5");
    EXPECT_EQ(count(g.log(), kDance), 1);
}

} // namespace
