// A scripted child puts each ordering game's row in order from every start the
// row can take (the food and ordering games played to the end: clinic_player_test).
#include "clinic_fixture.h"
#include "player_clinic_food.h"

#include <algorithm>
#include <numeric>

using namespace clinic_test;
using clinic_food_player::playFoodScene;

namespace {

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
