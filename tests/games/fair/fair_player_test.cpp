// A scripted child plays each fair game to the end, for several seeds: the
// dance, the completion and the next game follow with the game's delays (a
// game without a dance completes at once).
#include "fair_fixture.h"
#include "games/theme_menu.h"

using namespace fair_test;

namespace {

struct Ending {
    const char* scene;
    const char* winningMove; // what the trace shows for the last right move
    double danceAfter;       // seconds from it to the dance; below 0: completed at once, no dance
};
const Ending kEndings[] = {
    {"AlphabetBears", kChime, 0.7},
    {"Balloons", "oneshot SoundFx/Whistle", 1.4},
    {"WhatTime", kPraise, -1},
    {"ClockCards", "oneshot Lines/times/time_", 1},
    {"FixClock", kChime, 0.5},
    {"CottonCandy", kChime, 1.8},
    {"KnockDuck", "play SoundFx/knock", 0.8},
};

TEST(FairPlayer, CompletesEachSceneThenDanceCompletionAndNextGame) {
    for (const Ending& e : kEndings)
        for (int seed : {1, 2, 3, 11}) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            const size_t before = g.log().size();
            ASSERT_TRUE(playScene(g.h, e.scene, seed));
            const double last = stamp(lastOf(g.log(), e.winningMove));
            ASSERT_GT(last, 0);
            g.ok("wait 9");
            const std::vector<std::string> log(g.log().begin() + long(before), g.log().end());
            const std::string done = firstAfter(log, "spawn misc/myParticles", last);
            ASSERT_FALSE(done.empty());
            if (e.danceAfter < 0) {
                EXPECT_EQ(count(log, kDance), 0);
                EXPECT_TRUE(near(stamp(done), last)) << done;
                theme_menu::expectNextGameAfter(log, done);
            } else {
                theme_menu::expectDanceCompletionAndNextGame(log, last, e.danceAfter);
                EXPECT_EQ(count(log, "spawn Prefabs/Zozez_dance"), 1);
            }
        }
}

} // namespace
