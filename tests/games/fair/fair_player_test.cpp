// A scripted child plays each fair game to the end, for several seeds: the
// dance, the completion and a game of the play cycle follow with the game's
// delays (a game without a dance completes at once).
#include "fair_fixture.h"
#include "games/theme_menu.h"
#include "player_circus.h"
#include "player_pairs.h"
#include "player_rides.h"
#include "player_toys.h"

using namespace fair_test;

namespace {

using Play = bool (*)(Harness&, const std::string& scene, int seed);

bool playRide(Harness& h, const std::string& scene, int seed) {
    return scene == "HauntedHouse" ? rides_player::playHauntedHouse(h, seed % 2 == 0)
                                   : rides_player::playRollacoaster(h, seed % 2 == 0);
}

// What the player's wrong moves come to.
enum class Mistakes { Unchecked, None, OnOddSeeds };

struct Ending {
    const char* scene;
    const char* winningMove; // what the trace shows for the last right move
    double danceAfter;       // seconds from it to the dance; below 0: completed at once, no dance
    Play play = fair_player::playScene;
    std::vector<int> seeds = {1, 2, 3, 11};
    Mistakes mistakes = Mistakes::Unchecked;
};
const Ending kEndings[] = {
    {"AlphabetBears", kChime, 0.7},
    {"Balloons", "oneshot SoundFx/Whistle", 1.4},
    {"WhatTime", kPraise, -1},
    {"ClockCards", "oneshot Lines/times/time_", 1},
    {"FixClock", kChime, 0.5},
    {"CottonCandy", kChime, 1.8},
    {"KnockDuck", "play SoundFx/knock", 0.8},
    // The last pair's chime.
    {"MatchCards", kChime, 0.7, pairs_player::playScene},
    {"ToyGrid", kChime, 0.6, pairs_player::playScene},
    // The last right drop's chime; the child guesses wrong once on odd seeds.
    {"MatchToys", kChime, 0.7, toys_player::playScene, {1, 2, 3, 8}, Mistakes::OnOddSeeds},
    {"Padlock", kChime, 1.2, toys_player::playScene, {1, 2, 3, 8}, Mistakes::OnOddSeeds},
    {"ShapeToBoard", kChime, 0.5, toys_player::playScene, {1, 2, 3, 8}, Mistakes::OnOddSeeds},
    // The circus figures, dressed without a wrong drop.
    {"MakeClown", kChime, 1, circus_player::playScene, {1, 2, 3, 7}, Mistakes::None},
    {"Stuntman", kChime, 5, circus_player::playScene, {1, 2, 3, 7}, Mistakes::None},
    // The rides: counted and answered, a wrong answer first on even seeds.
    {"RollacoasterKids", kChime, 0.8, playRide},
    {"HauntedHouse", kChime, 0.5, playRide},
};

TEST(FairPlayer, CompletesEachSceneThenDanceCompletionAndNextGame) {
    for (const Ending& e : kEndings)
        for (int seed : e.seeds) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            const size_t before = g.log().size();
            ASSERT_TRUE(e.play(g.h, e.scene, seed));
            const double last = stamp(lastOf(g.log(), e.winningMove));
            ASSERT_GT(last, 0);
            g.ok("wait 13");
            const std::vector<std::string> log(g.log().begin() + long(before), g.log().end());
            if (e.mistakes != Mistakes::Unchecked) {
                EXPECT_EQ(count(log, kMistake), e.mistakes == Mistakes::OnOddSeeds ? seed % 2 : 0);
            }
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
