// The two circus dress-up games to the next game (the fair menu opens them:
// fair_menu_test): a scripted child dresses the figure for several seeds, and
// the dance, the completion and a game of the play cycle follow with the game's
// delays.
#include "fair_fixture.h"
#include "games/theme_menu.h"
#include "player_circus.h"

using namespace fair_test;

namespace {

struct Circus {
    const char* scene;
    double danceAfter; // seconds from the last right drop to the dance
};
const Circus kGames[] = {{"MakeClown", 1}, {"Stuntman", 5}};

TEST(Circus, APlayerDressesTheFigureThenDanceCompletionAndNextGame) {
    for (const Circus& c : kGames)
        for (int seed : {1, 2, 3, 7}) {
            SCOPED_TRACE(std::string(c.scene) + " seed " + std::to_string(seed));
            Game g(c.scene, seed);
            const size_t before = g.log().size();
            ASSERT_TRUE(circus_player::playScene(g.h, c.scene, seed));
            const double last = stamp(lastOf(g.log(), kChime));
            g.ok("wait 13");
            const std::vector<std::string> log(g.log().begin() + long(before), g.log().end());
            EXPECT_EQ(count(log, kMistake), 0);
            theme_menu::expectDanceCompletionAndNextGame(log, last, c.danceAfter);
        }
}

} // namespace
