// The two counting rides from the fair menu to the next game: each menu entry
// opens its ride, which says its task; a scripted child counts and answers, for
// several seeds, and the dance, the completion and a game of the play cycle follow
// with the ride's delays.
#include "core/catalogue.h"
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

bool isGameScene(const std::string& name) {
    for (const char* s : catalogue::gameScenes)
        if (name == s) return true;
    return false;
}

TEST(RidesMenu, EachRideOpensFromTheFairMenuAndSaysItsTask) {
    for (const Ride& r : kRides) {
        SCOPED_TRACE(r.scene);
        Game g("Menu_FairLearning");
        ASSERT_NE(g.h.engine->findPath(std::string("UI Root/Games/") + r.scene), nullptr);
        theme_menu::tapTile(g, r.scene);
        g.ok("frames 1");
        EXPECT_EQ(values(g.h, "scene").at(0), r.scene);
        EXPECT_EQ(count(g.log(), std::string("audio _Instruction play Lines/UserMessages/") + r.scene), 1);
    }
}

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
            const std::string dance = firstAfter(log, kDance, last);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), last + r.danceAfter)) << dance;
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

} // namespace
