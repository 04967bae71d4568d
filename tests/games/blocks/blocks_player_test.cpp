// A scripted child plays each block game to the end, for several seeds: the
// dance, the completion and the next game follow with the game's delays.
#include "blocks_fixture.h"
#include "core/catalogue.h"

using namespace blocks_test;

namespace {

struct Ending {
    const char* scene;
    double danceAfter; // seconds from the last move to the dance
};
const Ending kEndings[] = {
    {"BreakBlocks", 0.5}, {"BreakByColour", 0}, {"Torches", 0.7}, {"SheepShear", 0}, {"MatchBlocks", 0},
};

bool isGameScene(const std::string& name) {
    for (const char* s : catalogue::gameScenes)
        if (name == s) return true;
    return false;
}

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
            const std::string dance = firstAfter(g.log(), "spawn Prefabs/Virur_dance", last);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), last + e.danceAfter)) << dance;
            EXPECT_EQ(count(g.log(), "spawn Prefabs/Virur_dance"), 1);
            EXPECT_EQ(count(g.log(), "spawn Prefabs/Zozez_dance"), 1);
            // The characters make way for the dancers.
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), "destroy UI Root/Virur", last)), stamp(dance)));
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), "destroy UI Root/Zozez", last)), stamp(dance)));
            const std::string done = firstAfter(g.log(), "spawn misc/myParticles", last);
            ASSERT_FALSE(done.empty());
            EXPECT_TRUE(near(stamp(done), stamp(dance) + 2.8)) << done;
            EXPECT_FALSE(firstAfter(g.log(), "oneshot SoundFx/fireworks", stamp(done)).empty())
                << testing::PrintToString(std::vector<std::string>(g.log().end() - 25, g.log().end()));
            // The level loader draws the next game 3.75 s later, with the music back; a scene not built
            // yet answers with an error line instead of its load.
            const std::string music = firstAfter(g.log(), "audio _App/Music play", stamp(done));
            EXPECT_TRUE(near(stamp(music), stamp(done) + 3.75)) << music;
            std::string drawn, loadLine;
            for (auto& l : g.log()) {
                if (stamp(l) < stamp(done) + 1e-9 || !drawn.empty()) continue;
                for (const char* prefix : {"] scene ", "] error scene "})
                    if (auto at = l.find(prefix); at != std::string::npos && drawn.empty()) {
                        drawn = l.substr(at + std::string(prefix).size());
                        drawn = drawn.substr(0, drawn.find(' '));
                        loadLine = l;
                    }
            }
            ASSERT_FALSE(loadLine.empty()) << "no next game";
            // The load itself happens at the start of the frame after the call.
            EXPECT_GE(stamp(loadLine), stamp(done) + 3.75 - 1e-6) << loadLine;
            EXPECT_LE(stamp(loadLine), stamp(done) + 3.75 + 2.0 / 60 + 1e-6) << loadLine;
            EXPECT_TRUE(isGameScene(drawn)) << "next: '" << drawn << "'";
        }
}

TEST(BlocksPlayer, TheInstructionIsReadFromTheScreen) {
    EXPECT_EQ(shoutedColour("Tap the GREEN Blocks until they break"), "green");
    EXPECT_EQ(numberIn("Tap 10 Torches!"), 10);
    EXPECT_EQ(numberIn("TAP 4 Sheep"), 4);
    EXPECT_EQ(shoutedColour("TAP 4 Sheep"), "");
}

} // namespace
