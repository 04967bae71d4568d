// A scripted child plays each block game to the end, for several seeds: the
// dance, the completion and the next game follow with the game's delays.
#include "games/theme_menu.h"

using namespace blocks_test;

namespace {

struct Ending {
    const char* scene;
    double danceAfter; // seconds from the last move to the dance
};
const Ending kEndings[] = {
    {"BreakBlocks", 0.5}, {"BreakByColour", 0}, {"Torches", 0.7}, {"SheepShear", 0}, {"MatchBlocks", 0},
};

TEST(BlocksPlayer, CompletesEachSceneThenDanceCompletionAndNextGame) {
    for (const Ending& e : kEndings)
        for (int seed : {1, 2, 3, 11}) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            ASSERT_TRUE(playScene(g.h, e.scene));
            // The winning move is the last one with the chime.
            const double last = stamp(lastOf(g.log(), "oneshot SoundFx/magic-chime-01"));
            ASSERT_GT(last, 0) << testing::PrintToString(g.log());
            g.ok("wait 7.5");
            theme_menu::expectDanceCompletionAndNextGame(g.log(), last, e.danceAfter);
            EXPECT_EQ(count(g.log(), "spawn Prefabs/Zozez_dance"), 1);
            const std::string done = firstAfter(g.log(), "spawn misc/myParticles", last);
            EXPECT_FALSE(firstAfter(g.log(), "oneshot SoundFx/fireworks", stamp(done)).empty())
                << testing::PrintToString(std::vector<std::string>(g.log().end() - 25, g.log().end()));
            // The level loader draws the next game 3.75 s later, with the music back.
            const std::string music = firstAfter(g.log(), "audio _App/Music play", stamp(done));
            EXPECT_TRUE(near(stamp(music), stamp(done) + 3.75)) << music;
        }
}

TEST(BlocksPlayer, TheInstructionIsReadFromTheScreen) {
    EXPECT_EQ(shoutedColour("Tap the GREEN Blocks until they break"), "green");
    EXPECT_EQ(numberIn("Tap 10 Torches!"), 10);
    EXPECT_EQ(numberIn("TAP 4 Sheep"), 4);
    EXPECT_EQ(shoutedColour("TAP 4 Sheep"), "");
}

} // namespace
