// A scripted child plays the toy shelf, the magician's cage and the shape board
// to the end for several seeds: the dance follows the last right drop with the
// game's delay, the completion 2.8 s after it and a game of the play cycle
// 3.75 s after that. Each game has its entry on the fair menu and says its task.
#include "core/catalogue.h"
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

bool isGameScene(const std::string& name) {
    for (const char* s : catalogue::gameScenes)
        if (name == s) return true;
    return false;
}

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
}

TEST(ToysMenu, EachEntryOpensItsGameWhichSpeaksItsTask) {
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
