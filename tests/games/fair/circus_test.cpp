// The two circus dress-up games from the fair menu to the next game: each menu
// entry opens its game, which says its task; a scripted child dresses the
// figure for several seeds, and the dance, the completion and a game of the
// play cycle follow with the game's delays.
#include "core/catalogue.h"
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

TEST(Circus, EachMenuEntryOpensItsGameWhichSpeaksItsTask) {
    for (const Circus& c : kGames) {
        SCOPED_TRACE(c.scene);
        Game g("Menu_FairLearning");
        theme_menu::tapTile(g, c.scene);
        g.ok("frames 1");
        EXPECT_EQ(values(g.h, "scene").at(0), c.scene);
        EXPECT_EQ(count(g.log(), std::string("audio _Instruction play Lines/UserMessages/") + c.scene), 1);
    }
}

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
            const std::string dance = firstAfter(log, kDance, last);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), last + c.danceAfter)) << dance;
            EXPECT_EQ(count(log, kDance), 1);
            EXPECT_TRUE(near(stamp(firstAfter(log, "destroy UI Root/Virur", last)), stamp(dance)));
            EXPECT_TRUE(near(stamp(firstAfter(log, "destroy UI Root/Zozez", last)), stamp(dance)));
            const std::string done = firstAfter(log, "spawn misc/myParticles", last);
            EXPECT_TRUE(near(stamp(done), stamp(dance) + 2.8)) << done;
            std::string drawn;
            for (auto& l : log)
                if (auto at = l.find("] scene ");
                    drawn.empty() && at != std::string::npos && stamp(l) > last) {
                    drawn = l.substr(at + 8);
                    // the load itself comes in the frame after the level loader's call
                    EXPECT_GE(stamp(l), stamp(done) + 3.75 - 1e-6) << l;
                    EXPECT_LE(stamp(l), stamp(done) + 3.75 + 2.0 / 60 + 1e-6) << l;
                }
            bool listed = false;
            for (const char* s : catalogue::gameScenes)
                listed = listed || drawn == s;
            EXPECT_TRUE(listed) << "next: '" << drawn << "'";
        }
}

} // namespace
