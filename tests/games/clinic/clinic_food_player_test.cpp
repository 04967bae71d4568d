// A scripted child plays the clinic's food games to the end, for several seeds:
// the completion follows with the game's delay, then the next game.
#include "clinic_fixture.h"
#include "player_clinic_food.h"

using namespace clinic_test;
using clinic_food_player::playFoodScene;

namespace {

struct Ending {
    const char* scene;
    const char* lastMove; // the trace line of the winning move
    double after;         // seconds from the winning move to the completion
};
const Ending kEndings[] = {
    {"HealthyFood", kPraise, 0},
    {"FeedSweets", "oneshot SoundFx/Cure", 2},
};

TEST(ClinicFoodPlayer, CompletesEachSceneThenTheNextGameFollows) {
    for (const Ending& e : kEndings)
        for (int seed : {1, 2, 3, 11}) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            ASSERT_TRUE(playFoodScene(g.h, e.scene));
            const double last = stamp(lastOf(g.log(), e.lastMove));
            ASSERT_GT(last, 0);
            g.ok("wait 6");
            EXPECT_EQ(count(g.log(), kDance), 0);
            EXPECT_EQ(count(g.log(), kCompletion), 1);
            const double done = stamp(firstAfter(g.log(), kCompletion, last));
            EXPECT_TRUE(near(done, last + e.after)) << done;
            std::string next;
            for (auto& l : g.log())
                if (next.empty() && stamp(l) > done && l.find("] scene ") != std::string::npos) next = l;
            ASSERT_FALSE(next.empty()) << "no next game";
            EXPECT_GE(stamp(next), done + 3.75 - 1e-6) << next;
            EXPECT_LE(stamp(next), done + 3.75 + 2.0 / 60 + 1e-6) << next;
        }
}

} // namespace
