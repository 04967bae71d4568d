// A scripted child finishes each winter scene for several seeds: the dance
// comes the game's delay after the winning move, then the completion and a game
// of the play cycle. (The fireside and ice scenes keep theirs with their games.)
#include "games/theme_menu.h"
#include "winter_fixture.h"

using namespace winter_test;

namespace {

constexpr const char* kZozezDance = "spawn Prefabs/Zozez_dance";

struct Ending {
    const char* scene;
    const char* winningMove; // the trace line of the last right move
    double danceAfter;
    const char* dancer; // the dance the game asks for (both dancers come either way)
    std::vector<int> seeds;
    const char* shownAfter = nullptr; // an object the finished game shows, if any
};
const Ending kEndings[] = {
    {"PolarBear", kChime, 1.8, kDance, {1, 2, 3, 6}},
    {"SnowFlake", "audio _GameController/Soundfx play SoundFx/pop", 1, kDance, {1, 2, 5, 9}},
    {"FishBowl", kChime, 1, kZozezDance, {1, 2, 4, 7}},
    {"SnowmanBuild", kChime, 0.7, kDance, {1, 2, 5}},
    {"SnowMachine", kChime, 1.2, kZozezDance, {1, 2, 5}, "UI Root/Machine/Snow"},
    {"PaintIgloo", kChime, 0.8, kDance, {1, 2, 5}},
    {"Skates", kChime, 0.7, kDance, {1, 2, 7}},
    {"Lollies", kChime, 0.8, kZozezDance, {1, 2, 5}},
    {"Blender", kChime, 0.7, kZozezDance, {1, 2, 5}},
};

TEST(WinterPlayer, FinishesEachSceneThenDanceCompletionAndNextGame) {
    for (const Ending& e : kEndings)
        for (int seed : e.seeds) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            ASSERT_TRUE(playWinterScene(g.h, e.scene));
            if (e.shownAfter) {
                EXPECT_EQ(g.get(e.shownAfter, "active"), "true");
            }
            const double last = stamp(lastOf(g.log(), e.winningMove));
            g.ok("wait 8.5");
            theme_menu::expectDanceCompletionAndNextGame(g.log(), last, e.danceAfter, e.dancer);
            EXPECT_EQ(count(g.log(), kDance) + count(g.log(), kZozezDance), 2);
            EXPECT_TRUE(blocks_test::isGameScene(values(g.h, "scene").at(0)));
        }
}

} // namespace
