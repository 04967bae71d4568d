// Snowflakes: the message asks for 3 to 10 flakes; each pop bursts (fireworks,
// chime, the pop sound), is counted aloud and takes the flake; the pop that
// reaches the number praises 0.5 s and dances 1 s later, once; the task is said
// with its number. Fish: two to six fish in the bowl, the right number on label
// 0 and three other numbers on the shuffled buttons; the right answer is said,
// praised 0.5 s and danced by Zozez 1 s later.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

constexpr const char* kPop = "audio _GameController/Soundfx play SoundFx/pop";
// Stops just before the number, so that the tests can add the one they expect to hear.
constexpr const char* kCount = "audio _GameController/Narration oneshot Lines/Numbers/";
// The fish game looks for this particular dance, the one with Zozez.
constexpr const char* kZozez = "spawn Prefabs/Zozez_dance";

// Flakes are numbered from 0, so the pop that is counted aloud as k + 1 takes flake k.
std::string flake(int k) {
    return "UI Root/Flake_" + std::to_string(k);
}

TEST(SnowFlakeGame, TheMessageNamesTheNumberDrawnFrom3To10AndTheTaskIsSaidWithIt) {
    std::set<int> seen;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("SnowFlake", seed);
        const int n = std::stoi(controller(g, "SnowFlake_Manager.winningNumber"));
        seen.insert(n);
        EXPECT_EQ(text(g.h, "UI Root/GameMessage", "Label.text"),
                  "Pop " + std::to_string(n) + " SNOW Flakes!");
        if (seed == 1) expectTaskSaidWith(g, "Lines/UserMessages/SnowFlake_", n);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(SnowFlakeGame, EachPopBurstsIsCountedAloudAndTheTargetEndsOnceThenPopsCountOn) {
    Game g("SnowFlake", 1);
    const int n = std::stoi(controller(g, "SnowFlake_Manager.winningNumber"));
    // The test later taps flake n, one more than asked for. With n = 10 no flake would be left for
    // it.
    ASSERT_LT(n, 10) << "a seed with a flake left over";
    double last = 0;
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE("pop " + std::to_string(k + 1));
        auto out = g.ok("tap " + flake(k));
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kPop), 1);
        EXPECT_EQ(count(out, kCount + std::to_string(k + 1)), 1);
        EXPECT_EQ(count(out, "destroy " + flake(k)), 1);
        // Holds for the last pop as well: its praise comes 0.5 s later and so is not part of the
        // tap's own output.
        EXPECT_EQ(count(out, kPraise), 0) << "no praise before the end";
        // After the loop this is the time of the pop that reached the number. The extra pop below
        // does not change it, so praise and dance are measured from the right moment.
        last = stamp(lastOf(out, kPop));
        g.ok("wait 0.3");
    }
    EXPECT_EQ(controller(g, "SnowFlake_Manager.score"), std::to_string(n));
    // With the 0.3 s from the loop, the extra pop comes about 0.8 s after the target: the praise
    // has been given, the dance at 1 s is still due.
    g.ok("wait 0.5");
    auto extra = g.ok("tap " + flake(n));
    EXPECT_EQ(count(extra, kCount + std::to_string(n + 1)), 1) << "counted on beyond the target";
    // Had the extra pop started a second ending, its praise and dance would fall within these 2 s
    // and make the counts below 2.
    g.ok("wait 2");
    EXPECT_EQ(count(g.log(), kPraise), 1);
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kPraise, last)), last + 0.5));
    EXPECT_EQ(count(g.log(), kDance), 1) << "one end only";
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kDance, last)), last + 1));
}

TEST(FishGame, TheBowlShowsTwoToSixFishAndTheButtonsCarryTheirNumberAndThreeOthers) {
    std::set<int> seen;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("FishBowl", seed);
        const int n = std::stoi(controller(g, "Fish_Manager.numberOfFishInBowl"));
        seen.insert(n);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(g.get("UI Root/Bowl/Fish_" + std::to_string(k), "active"), k < n ? "true" : "false")
                << k;
        expectNumberButtons(g, n);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(FishGame, AWrongNumberOnlyTriesAgainAndTheRightOneIsSaidPraisedAndDancedByZozez) {
    Game g("FishBowl", 3);
    const int n = std::stoi(controller(g, "Fish_Manager.numberOfFishInBowl"));
    tapWrongNumbers(g);
    g.ok("wait 1.5");
    const double at = tapRightNumber(g, n);
    g.ok("wait 1.5");
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kPraise, at)), at + 0.5)) << firstAfter(g.log(), kPraise, at);
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kZozez, at)), at + 1)) << firstAfter(g.log(), kZozez, at);
}

} // namespace
