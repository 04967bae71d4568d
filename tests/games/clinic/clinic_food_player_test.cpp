// A scripted child plays the clinic's food and ordering games to the end, for
// several seeds, and each ordering game from every start the row can take: the
// completion follows with the game's delay, then the next game.
#include "clinic_fixture.h"
#include "games/theme_menu.h"
#include "player_clinic_food.h"

#include <algorithm>
#include <numeric>

using namespace clinic_test;
using clinic_food_player::playFoodScene;

namespace {

struct Ending {
    const char* scene;
    const char* lastMove; // the trace line of the winning move
    double after;         // seconds from the winning move to the completion
};
const Ending kEndings[] = {
    {"HealthyFood", kPraise, 0}, {"FeedSweets", "oneshot SoundFx/Cure", 2},
    {"Tongues", kPraise, 0.5},   {"MostFull", kPraise, 0.5},
    {"LeastFull", kPraise, 0.5},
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
            const std::string done = firstAfter(g.log(), kCompletion, last);
            EXPECT_TRUE(near(stamp(done), last + e.after)) << done;
            theme_menu::expectNextGameAfter(g.log(), done);
        }
}

// Each piece is set on a slot of the permutation and the row laid out again.
TEST(ClinicFoodPlayer, PutsEachRowInOrderFromEveryStart) {
    struct Row {
        const char* scene;
        const char* piece;
        int n;
    };
    for (const Row& r :
         {Row{"Tongues", "Tongue", 4}, Row{"MostFull", "Beaker", 5}, Row{"LeastFull", "Beaker", 5}}) {
        Game g(r.scene);
        std::vector<int> slots(size_t(r.n));
        std::iota(slots.begin(), slots.end(), 0);
        int starts = 0;
        do {
            const std::string start = testing::PrintToString(slots);
            SCOPED_TRACE(std::string(r.scene) + " from " + start);
            g.ok("load " + std::string(r.scene));
            for (int k = 0; k < r.n; ++k)
                g.ok("set \"UI Root/Row/" + std::string(r.piece) + "_" + std::to_string(k + 1) +
                     "\" position [" + std::to_string(slots[size_t(k)] * 100) + ", 0, 0]");
            g.ok("call \"UI Root/Row\" Grid.Reposition");
            const size_t before = g.log().size();
            ASSERT_TRUE(playFoodScene(g.h, r.scene));
            std::vector<std::string> since(g.log().begin() + long(before), g.log().end());
            EXPECT_EQ(count(since, kPraise), 1);
            ++starts;
            g.ok("wait 1.2"); // the praise line has ended
        } while (std::next_permutation(slots.begin(), slots.end()));
        EXPECT_EQ(starts, r.n == 4 ? 24 : 120);
    }
}

} // namespace
