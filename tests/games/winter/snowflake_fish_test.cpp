// Snowflakes: the message asks for 3 to 10 flakes; each pop bursts (fireworks,
// chime, the pop sound), is counted aloud and takes the flake; the pop that
// reaches the number praises 0.5 s and dances 1 s later, once; the task is said
// with its number. Fish: two to six fish in the bowl, the right number on label
// 0 and three other numbers on the shuffled buttons; the right answer is said,
// praised 0.5 s and danced by Zozez 1 s later. Scripted children finish both.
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
    // The 40 seeds together must produce each number from 3 to 10, so both ends of the range are
    // proved to be reachable.
    std::set<int> seen;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("SnowFlake", seed);
        const int n = std::stoi(controller(g, "SnowFlake_Manager.winningNumber"));
        seen.insert(n);
        // The exact wording matters to the scripted player too: it skips the four characters of
        // "Pop " and reads the number from there.
        EXPECT_EQ(text(g.h, "UI Root/GameMessage", "Label.text"),
                  "Pop " + std::to_string(n) + " SNOW Flakes!");
        // The spoken task is followed for one seed only: first part, number, second part, each as
        // its own line of the Voice source.
        if (seed == 1) {
            g.ok("wait 4");
            auto said = testing_support::grep(g.log(), "audio _GameController/Voice play ");
            ASSERT_EQ(said.size(), 3u);
            EXPECT_NE(said[0].find("Lines/UserMessages/SnowFlake_1"), std::string::npos) << said[0];
            EXPECT_NE(said[1].find("Lines/Numbers/" + std::to_string(n)), std::string::npos) << said[1];
            EXPECT_NE(said[2].find("Lines/UserMessages/SnowFlake_2"), std::string::npos) << said[2];
        }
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

TEST(SnowFlakePlayer, PopsTheNumberAskedThenDanceCompletionAndNextGame) {
    for (int seed : {1, 2, 5, 9}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("SnowFlake", seed);
        ASSERT_TRUE(playWinterScene(g.h, "SnowFlake"));
        // Each pop logs this sound and the player stops at the number asked for, so the last one
        // is the pop that ends the game.
        const double last = stamp(lastOf(g.log(), kPop));
        // Dance at 1 s and completion at 3.8 s leave 4.7 s for the next scene to appear.
        g.ok("wait 8.5");
        const std::string dance = firstAfter(g.log(), kDance, last);
        ASSERT_FALSE(dance.empty());
        EXPECT_TRUE(near(stamp(dance), last + 1)) << dance;
        const std::string done = firstAfter(g.log(), "spawn misc/myParticles", last);
        ASSERT_FALSE(done.empty());
        EXPECT_TRUE(near(stamp(done), stamp(dance) + 2.8)) << done;
        EXPECT_FALSE(firstAfter(g.log(), "] scene ", stamp(done)).empty()) << "no next game";
    }
}

std::string fishLabel(int i) {
    return "UI Root/Number_" + std::to_string(i) + "/Label";
}

TEST(FishGame, TheBowlShowsTwoToSixFishAndTheButtonsCarryTheirNumberAndThreeOthers) {
    std::set<int> seen;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("FishBowl", seed);
        const int n = std::stoi(controller(g, "Fish_Manager.numberOfFishInBowl"));
        seen.insert(n);
        // Fish are shown from the low end: with n = 4, Fish_0 to Fish_3 are active and Fish_4 and
        // Fish_5 hidden. A draw of 6 shows them all.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(g.get("UI Root/Bowl/Fish_" + std::to_string(k), "active"), k < n ? "true" : "false")
                << k;
        // The right number stays on label 0 whatever place the shuffle gives its button, so the
        // tests can answer by tapping Number_0.
        EXPECT_EQ(text(g.h, fishLabel(0), "Label.text"), std::to_string(n));
        // As a set it would shrink if two of the wrong buttons carried the same number.
        std::set<int> wrong;
        for (int i = 1; i < 4; ++i) {
            const int v = std::stoi(text(g.h, fishLabel(i), "Label.text"));
            EXPECT_NE(v, n);
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 10);
            wrong.insert(v);
        }
        EXPECT_EQ(wrong.size(), 3u);
        // The four places must all be taken, in whatever order; two buttons on one spot would
        // fail.
        std::multiset<std::string> at;
        for (int i = 0; i < 4; ++i)
            at.insert(g.get("UI Root/Number_" + std::to_string(i), "worldposition"));
        EXPECT_EQ(at, (std::multiset<std::string>{"[-330, -380, 0]", "[-110, -380, 0]", "[110, -380, 0]",
                                                  "[330, -380, 0]"}));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(FishGame, AWrongNumberOnlyTriesAgainAndTheRightOneIsSaidPraisedAndDancedByZozez) {
    Game g("FishBowl", 3);
    const int n = std::stoi(controller(g, "Fish_Manager.numberOfFishInBowl"));
    for (int i = 1; i < 4; ++i) {
        auto out = g.ok("tap UI Root/Number_" + std::to_string(i));
        EXPECT_EQ(count(out, "TryAgain/"), i == 1 ? 1 : 0) << "the try-again is not said over itself";
        // A wrong number spawns nothing, neither fireworks nor a dance, so the game stays open for
        // the right one.
        EXPECT_EQ(count(out, "spawn"), 0);
    }
    g.ok("wait 1.5");
    auto out = g.ok("tap UI Root/Number_0");
    // The right answer chimes at once; praise and dance are both timed from here.
    const double at = stamp(lastOf(out, kChime));
    EXPECT_EQ(count(out, "audio _GameController/Narration oneshot Lines/Numbers/" + std::to_string(n)), 1);
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
    // Goes past the dance at 1 s, the later of the two events checked.
    g.ok("wait 1.5");
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kPraise, at)), at + 0.5)) << firstAfter(g.log(), kPraise, at);
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kZozez, at)), at + 1)) << firstAfter(g.log(), kZozez, at);
}

TEST(FishPlayer, CountsTheFishAndAnswersThenDanceCompletionAndNextGame) {
    for (int seed : {1, 2, 4, 7}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("FishBowl", seed);
        // The player counts the active fish and taps the matching button without waiting, so the
        // number on the button must agree with what the bowl shows.
        ASSERT_TRUE(playWinterScene(g.h, "FishBowl"));
        const double last = stamp(lastOf(g.log(), kChime));
        g.ok("wait 8.5");
        const std::string dance = firstAfter(g.log(), kZozez, last);
        // An ASSERT, since the time is read from this line next. It leaves the whole test, so
        // after a failure the remaining seeds are not played.
        ASSERT_FALSE(dance.empty());
        EXPECT_TRUE(near(stamp(dance), last + 1)) << dance;
        const std::string done = firstAfter(g.log(), "spawn misc/myParticles", last);
        ASSERT_FALSE(done.empty());
        EXPECT_TRUE(near(stamp(done), stamp(dance) + 2.8)) << done;
        // Only asks that some scene follows the completion, with neither its name nor its time
        // fixed.
        EXPECT_FALSE(firstAfter(g.log(), "] scene ", stamp(done)).empty()) << "no next game";
    }
}

} // namespace
