// A scripted child plays the toy shelf, the magician's cage and the shape board
// to the end for several seeds: the dance follows the last right drop with the
// game's delay, the completion 2.8 s after it and a game of the play cycle
// 3.75 s after that. (The fair menu opens each: fair_menu_test.)
#include "fair_fixture.h"
#include "games/theme_menu.h"
#include "player_toys.h"

using namespace fair_test;

namespace {

struct Ending {
    const char* scene;
    double danceAfter; // seconds from the last chime to the dance
};
const Ending kEndings[] = {{"MatchToys", 0.7}, {"Padlock", 1.2}, {"ShapeToBoard", 0.5}};

TEST(ToysPlayer, CompletesEachSceneThenDanceCompletionAndNextGame) {
    for (const Ending& e : kEndings) {
        for (int seed : {1, 2, 3, 8}) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            const size_t before = g.log().size();
            ASSERT_TRUE(toys_player::playScene(g.h, e.scene, seed));
            const double last = stamp(lastOf(g.log(), kChime));
            ASSERT_GT(last, 0);
            g.ok("wait 9");
            const std::vector<std::string> log(g.log().begin() + long(before), g.log().end());
            EXPECT_EQ(count(log, kMistake), seed % 2) << "the child's guess on odd seeds";
            theme_menu::expectDanceCompletionAndNextGame(log, last, e.danceAfter);
        }
    }
}

} // namespace
