// A scripted child finds every pair of the two pair-finding games, for several
// seeds: the dance follows the last pair after its delay, then the completion
// and the next game. (The fair menu opens both: fair_menu_test.)
#include "fair_fixture.h"
#include "games/theme_menu.h"
#include "player_pairs.h"

using namespace fair_test;

namespace {

struct Ending {
    const char* scene;
    double danceAfter; // seconds from the last pair's chime
};
const Ending kEndings[] = {{"MatchCards", 0.7}, {"ToyGrid", 0.6}};

TEST(PairsPlayer, FindsEveryPairThenDanceCompletionAndNextGame) {
    for (const Ending& e : kEndings)
        for (int seed : {1, 2, 3, 11}) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            const size_t before = g.log().size();
            ASSERT_TRUE(pairs_player::playScene(g.h, e.scene, seed));
            const double last = stamp(lastOf(g.log(), kChime));
            ASSERT_GT(last, 0);
            g.ok("wait 9");
            const std::vector<std::string> log(g.log().begin() + long(before), g.log().end());
            theme_menu::expectDanceCompletionAndNextGame(log, last, e.danceAfter);
        }
}

} // namespace
