// The two counting rides to the next game (the fair menu opens them:
// fair_menu_test): a scripted child counts and answers, for several seeds, and
// the dance, the completion and a game of the play cycle follow with the ride's
// delays.
#include "fair_fixture.h"
#include "games/theme_menu.h"
#include "player_rides.h"

using namespace fair_test;

namespace {

struct Ride {
    const char* scene;
    double danceAfter; // seconds from the right answer to the dance
};
const Ride kRides[] = {{"RollacoasterKids", 0.8}, {"HauntedHouse", 0.5}};

bool play(Harness& h, const std::string& scene, bool wrongFirst) {
    return scene == "HauntedHouse" ? rides_player::playHauntedHouse(h, wrongFirst)
                                   : rides_player::playRollacoaster(h, wrongFirst);
}

TEST(RidesPlayer, CountsAndAnswersThenDanceCompletionAndNextGame) {
    for (const Ride& r : kRides)
        for (int seed : {1, 2, 3, 11}) {
            SCOPED_TRACE(std::string(r.scene) + " seed " + std::to_string(seed));
            Game g(r.scene, seed);
            const size_t before = g.log().size();
            ASSERT_TRUE(play(g.h, r.scene, seed % 2 == 0));
            const double last = stamp(lastOf(g.log(), kChime));
            ASSERT_GT(last, 0);
            g.ok("wait 12");
            const std::vector<std::string> log(g.log().begin() + long(before), g.log().end());
            theme_menu::expectDanceCompletionAndNextGame(log, last, r.danceAfter);
        }
}

} // namespace
