// A scripted child plays each clinic game to the end, the food and ordering
// games too, for several seeds: the dance where the game has one, the completion
// and the next game follow with the game's delays.
#include "clinic_fixture.h"
#include "games/theme_menu.h"
#include "player_clinic_food.h"

using namespace clinic_test;

namespace {

struct Ending {
    const char* scene;
    const char* lastMove; // the trace line of the winning move
    bool dance;
    double after; // seconds from the winning move to the dance, or to the completion without one
    bool (*play)(Harness&, const std::string&) = playClinicScene;
};
const Ending kEndings[] = {
    {"Thermometers", kChime, true, 0.7},
    {"Droppers", "audio _GameController/Soundfx play SoundFx/drop", false, 1.5},
    {"SprayCast", "audio _GameController/Soundfx play SoundFx/cure", false, 1},
    {"Spots", "destroy UI Root/Boy/Spot_", false, 0},
    {"HeartBeat", kPraise, false, 0},
    {"Chairs", kPraise, false, 0},
    {"DizzyStars", "audio _GameController/Soundfx play SoundFx/pop", false, 0},
    {"HealthyFood", kPraise, false, 0, clinic_food_player::playFoodScene},
    {"FeedSweets", "oneshot SoundFx/Cure", false, 2, clinic_food_player::playFoodScene},
    {"Tongues", kPraise, false, 0.5, clinic_food_player::playFoodScene},
    {"MostFull", kPraise, false, 0.5, clinic_food_player::playFoodScene},
    {"LeastFull", kPraise, false, 0.5, clinic_food_player::playFoodScene},
};

TEST(ClinicPlayer, CompletesEachSceneThenCompletionAndNextGame) {
    for (const Ending& e : kEndings)
        for (int seed : {1, 2, 3, 11}) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            ASSERT_TRUE(e.play(g.h, e.scene));
            const double last = stamp(lastOf(g.log(), e.lastMove));
            ASSERT_GT(last, 0);
            g.ok("wait 8");
            const std::string done = firstAfter(g.log(), kCompletion, last);
            if (e.dance) {
                theme_menu::expectDanceCompletionAndNextGame(g.log(), last, e.after);
            } else {
                EXPECT_EQ(count(g.log(), kDance), 0);
                EXPECT_TRUE(near(stamp(done), last + e.after)) << done;
                // The level loader moves on 3.75 s after the completion (in the frame after its call).
                theme_menu::expectNextGameAfter(g.log(), done);
            }
            EXPECT_EQ(count(g.log(), kCompletion), 1);
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kFireworksSound, last)), stamp(done)));
        }
}

} // namespace
