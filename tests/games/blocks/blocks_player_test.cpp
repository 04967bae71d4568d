// A scripted child plays each block game to the end, for several seeds: the
// dance, the completion, the music and the next game follow with the game's
// delays, and nothing goes wrong on the way.
#include "games/theme_menu.h"

using namespace blocks_test;

namespace {

struct Ending {
    std::string scene;
    double danceAfter; // seconds from the last move (the last chime) to the dance
    std::vector<int> seeds = {1, 2, 3, 11};
};

std::vector<Ending> endings() {
    std::vector<Ending> all = {
        {"BreakBlocks", 0.5},
        {"BreakByColour", 0},
        {"Torches", 0.7},
        {"SheepShear", 0},
        {"MatchBlocks", 0},
        {"FeedVirur", 0.7, {1, 2, 3, 7, 11}},
        {"DogFood", 0.6, {1, 2, 3, 7, 11}},
        {"FeedChickens", 0.6, {1, 2, 3, 7, 11}},
    };
    // Every placing game: the target drop dances half a second later, the animals at once.
    for (auto& [scene, target] : placingTargets())
        all.push_back({scene, scene == "FixAnimals" ? 0 : 0.5});
    return all;
}

TEST(BlocksPlayer, CompletesEachSceneThenDanceCompletionAndNextGame) {
    for (const Ending& e : endings())
        for (int seed : e.seeds) {
            SCOPED_TRACE(e.scene + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            ASSERT_TRUE(playScene(g.h, e.scene));
            EXPECT_EQ(count(g.log(), kMistake), 0) << "every move of the player is a right one";
            const double last = stamp(lastOf(g.log(), kChime));
            ASSERT_GT(last, 0) << testing::PrintToString(g.log());
            g.ok("wait 8");
            theme_menu::expectDanceCompletionAndNextGame(g.log(), last, e.danceAfter);
            EXPECT_EQ(count(g.log(), "spawn Prefabs/Zozez_dance"), 1);
            const std::string done = firstAfter(g.log(), "spawn misc/myParticles", last);
            EXPECT_FALSE(firstAfter(g.log(), "oneshot SoundFx/fireworks", stamp(done)).empty())
                << testing::PrintToString(std::vector<std::string>(g.log().end() - 25, g.log().end()));
            // The level loader draws the next game 3.75 s later, with the music back.
            const std::string music = firstAfter(g.log(), "audio _App/Music play", stamp(done));
            EXPECT_TRUE(near(stamp(music), stamp(done) + 3.75)) << music;
            const std::string next = firstAfter(g.log(), "log load next game", stamp(done));
            ASSERT_FALSE(next.empty());
            EXPECT_TRUE(near(stamp(next), stamp(done) + 3.75)) << next;
            // Until the next game is drawn nothing went wrong.
            for (auto& l : g.log())
                if (stamp(l) < stamp(next)) {
                    EXPECT_EQ(l.find("] error "), std::string::npos) << l;
                }
        }
}

TEST(BlocksPlayer, TheInstructionIsReadFromTheScreen) {
    EXPECT_EQ(shoutedColour("Tap the GREEN Blocks until they break"), "green");
    EXPECT_EQ(numberIn("Tap 10 Torches!"), 10);
    EXPECT_EQ(numberIn("TAP 4 Sheep"), 4);
    EXPECT_EQ(shoutedColour("TAP 4 Sheep"), "");
}

} // namespace
