// A child picks a game from a theme menu and plays on, on the built assets.
//
// Tested: for each theme menu, a tile opens a game; the scripted players win
// every game through taps and drags; after each celebration another game of the
// same theme comes, every game of the theme once; the theme's menu follows the
// last one. End state: the theme's menu, no error line on the way.
#include "core/menus.h"
#include "games/blocks/cycle.h"
#include "games/clinic/player_clinic.h"
#include "games/clinic/player_clinic_food.h"
#include "games/clinic/player_clinic_placing.h"
#include "games/fair/player_animal_faces.h"
#include "games/fair/player_circus.h"
#include "games/fair/player_fair.h"
#include "games/fair/player_pairs.h"
#include "games/fair/player_rides.h"
#include "games/fair/player_toys.h"
#include "games/theme_menu.h"
#include "games/winter/player_fireside.h"
#include "games/winter/player_winter.h"

#include <functional>
#include <set>

using namespace blocks_test;

namespace {

using Play = std::function<bool(Harness&, const std::string&, int)>;

// The player that knows each theme game.
const std::map<std::string, Play>& players() {
    static const std::map<std::string, Play> kPlayers = [] {
        std::map<std::string, Play> m;
        auto add = [&](std::initializer_list<const char*> scenes, Play p) {
            for (const char* s : scenes)
                m[s] = p;
        };
        add({"Thermometers", "Droppers", "SprayCast", "Spots", "HeartBeat", "Chairs", "DizzyStars"},
            [](Harness& h, const std::string& s, int) { return clinic_player::playClinicScene(h, s); });
        add({"HealthyFood", "FeedSweets", "Tongues", "MostFull", "LeastFull"},
            [](Harness& h, const std::string& s, int) { return clinic_food_player::playFoodScene(h, s); });
        add({"MedicKit", "Xray", "LeftRight"},
            [](Harness& h, const std::string& s, int) { return clinic_placing_player::playPlacing(h, s); });
        add({"Skates", "PaintIgloo", "PolarBear", "SnowmanBuild", "SnowMachine", "IceTray", "IceCrystal",
             "FixIgloo", "SnowFlake", "FishBowl", "Lollies", "Blender"},
            [](Harness& h, const std::string& s, int) { return winter_player::playWinterScene(h, s); });
        add({"Marshmallows", "MakeDrink", "CampFire"},
            [](Harness& h, const std::string& s, int) { return fireside_player::playFiresideScene(h, s); });
        add({"AlphabetBears", "Balloons", "WhatTime", "ClockCards", "FixClock", "CottonCandy", "KnockDuck"},
            fair_player::playScene);
        add({"MatchCards", "ToyGrid"}, pairs_player::playScene);
        add({"MakeClown", "Stuntman"}, circus_player::playScene);
        add({"MatchToys", "Padlock", "ShapeToBoard"}, toys_player::playScene);
        add({"RollacoasterKids"}, [](Harness& h, const std::string&, int seed) {
            return rides_player::playRollacoaster(h, seed % 2 == 0);
        });
        add({"HauntedHouse"}, [](Harness& h, const std::string&, int seed) {
            return rides_player::playHauntedHouse(h, seed % 2 == 0);
        });
        add({"AnimalFaces"}, [](Harness& h, const std::string&, int seed) {
            return animal_faces_player::playAnimalFaces(h, seed, seed % 2 == 0);
        });
        return m;
    }();
    return kPlayers;
}

// The scenes the menu's tiles open.
std::set<std::string> tilesOf(Harness& h) {
    std::set<std::string> out;
    for (const auto& t : h.engine->findPath("UI Root/Games")->children())
        if (auto* open = t->getComponent<OpenScene>()) out.insert(open->sceneName);
    return out;
}

TEST(ThemeRun, EveryGameOfTheThemeOnceThenItsMenu) {
    struct Row {
        const char* menu;
        const char* tile; // on the second page: the arrows lead to it
        int seed;
    } rows[] = {
        {"Menu_Clinic", "HealthyFood", 1},
        {"Menu_WinterKitchen", "Lollies", 2},
        {"Menu_FairLearning", "MatchCards", 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.menu);
        Game g(r.menu, r.seed);
        const std::set<std::string> theme = tilesOf(g.h);
        ASSERT_GE(theme.size(), 15u);
        theme_menu::tapTile(g, r.tile);
        g.ok("frames 1");
        std::string scene = sceneNow(g.h);
        EXPECT_EQ(scene, r.tile);
        std::set<std::string> played;
        for (size_t i = 0; i < theme.size(); ++i) {
            SCOPED_TRACE("game " + std::to_string(i + 1) + ": " + scene);
            ASSERT_TRUE(theme.count(scene)) << "not a game of the theme";
            ASSERT_TRUE(played.insert(scene).second) << "came twice";
            auto player = players().find(scene);
            ASSERT_NE(player, players().end()) << "no player knows it";
            ASSERT_TRUE(player->second(g.h, scene, r.seed));
            const std::string next = nextScene(g.h, scene, 15);
            ASSERT_NE(next, scene) << "nothing followed";
            scene = next;
        }
        EXPECT_EQ(scene, r.menu);
        EXPECT_EQ(played, theme);
    }
}

} // namespace
