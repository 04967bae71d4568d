// A scripted child plays each clinic game to the end, for several seeds: the
// dance where the game has one, the completion and the next game follow with
// the game's delays.
#include "clinic_fixture.h"

using namespace clinic_test;

namespace {

struct Ending {
    const char* scene;
    const char* lastMove; // the trace line of the winning move
    bool dance;
    double after; // seconds from the winning move to the dance, or to the completion without one
};
const Ending kEndings[] = {
    {"Thermometers", kChime, true, 0.7},
    {"Droppers", "audio _GameController/Soundfx play SoundFx/drop", false, 1.5},
    {"SprayCast", "audio _GameController/Soundfx play SoundFx/cure", false, 1},
    {"Spots", "destroy UI Root/Boy/Spot_", false, 0},
    {"HeartBeat", kPraise, false, 0},
    {"Chairs", kPraise, false, 0},
    {"DizzyStars", "audio _GameController/Soundfx play SoundFx/pop", false, 0},
};

TEST(ClinicPlayer, CompletesEachSceneThenCompletionAndNextGame) {
    for (const Ending& e : kEndings)
        for (int seed : {1, 2, 3, 11}) {
            SCOPED_TRACE(std::string(e.scene) + " seed " + std::to_string(seed));
            Game g(e.scene, seed);
            ASSERT_TRUE(playClinicScene(g.h, e.scene));
            const double last = stamp(lastOf(g.log(), e.lastMove));
            ASSERT_GT(last, 0);
            g.ok("wait 8");
            double done = 0;
            if (e.dance) {
                const std::string dance = firstAfter(g.log(), kDance, last);
                ASSERT_FALSE(dance.empty());
                EXPECT_TRUE(near(stamp(dance), last + e.after)) << dance;
                // The characters make way for the dancers.
                EXPECT_TRUE(near(stamp(firstAfter(g.log(), "destroy UI Root/Virur", last)), stamp(dance)));
                EXPECT_TRUE(near(stamp(firstAfter(g.log(), "destroy UI Root/Zozez", last)), stamp(dance)));
                done = stamp(firstAfter(g.log(), kCompletion, last));
                EXPECT_TRUE(near(done, stamp(dance) + 2.8));
            } else {
                EXPECT_EQ(count(g.log(), kDance), 0);
                done = stamp(firstAfter(g.log(), kCompletion, last));
                EXPECT_TRUE(near(done, last + e.after));
            }
            EXPECT_EQ(count(g.log(), kCompletion), 1);
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kFireworksSound, last)), done));
            // The level loader moves on 3.75 s after the completion (in the frame after its call).
            std::string next;
            for (auto& l : g.log())
                if (next.empty() && stamp(l) > done && l.find("] scene ") != std::string::npos) next = l;
            ASSERT_FALSE(next.empty()) << "no next game";
            EXPECT_GE(stamp(next), done + 3.75 - 1e-6) << next;
            EXPECT_LE(stamp(next), done + 3.75 + 2.0 / 60 + 1e-6) << next;
        }
}

} // namespace
