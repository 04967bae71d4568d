// A scripted child finds every pair of the two pair-finding games, for several
// seeds: the dance follows the last pair after its delay, then the completion
// and the next game. The fair menu opens both, and each says its task.
#include "core/catalogue.h"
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

bool isGameScene(const std::string& name) {
    for (const char* s : catalogue::gameScenes)
        if (name == s) return true;
    return false;
}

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
            const std::string dance = firstAfter(log, kDance, last);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), last + e.danceAfter)) << dance;
            EXPECT_EQ(count(log, kDance), 1);
            EXPECT_TRUE(near(stamp(firstAfter(log, "destroy UI Root/Virur", last)), stamp(dance)));
            EXPECT_TRUE(near(stamp(firstAfter(log, "destroy UI Root/Zozez", last)), stamp(dance)));
            const std::string done = firstAfter(log, "spawn misc/myParticles", last);
            ASSERT_FALSE(done.empty());
            EXPECT_TRUE(near(stamp(done), stamp(dance) + 2.8)) << done;
            std::string drawn;
            for (auto& l : log)
                if (auto at = l.find("] scene ");
                    drawn.empty() && at != std::string::npos && stamp(l) > stamp(done)) {
                    drawn = l.substr(at + 8);
                    EXPECT_GE(stamp(l), stamp(done) + 3.75 - 1e-6) << l;
                    EXPECT_LE(stamp(l), stamp(done) + 3.75 + 2.0 / 60 + 1e-6) << l;
                }
            EXPECT_TRUE(isGameScene(drawn)) << "next: '" << drawn << "'";
        }
}

TEST(PairsPlayer, TheFairMenuOpensEachGameWhichSpeaksItsTask) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.scene);
        Game g("Menu_FairLearning");
        theme_menu::tapTile(g, e.scene);
        g.ok("frames 1");
        EXPECT_EQ(values(g.h, "scene").at(0), e.scene);
        EXPECT_EQ(count(g.log(), std::string("audio _Instruction play Lines/UserMessages/") + e.scene), 1);
    }
}

} // namespace
