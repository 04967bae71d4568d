// A child picks a game from a theme menu and plays on, on the built assets.
//
// Tested: for each theme menu, a tile opens a game; the scripted players win
// every game through taps and drags; after each celebration another game of the
// same theme comes, every game of the theme once; the theme's menu follows the
// last one. End state: the theme's menu, no error line on the way.
#include "core/menus.h"
#include "games/any_player.h"
#include "games/blocks/cycle.h"
#include "games/theme_menu.h"

#include <set>

using namespace blocks_test;

namespace {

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
            ASSERT_TRUE(any_player::playToTheWin(g.h, scene, r.seed));
            const std::string next = nextScene(g.h, scene, 15);
            ASSERT_NE(next, scene) << "nothing followed";
            scene = next;
        }
        EXPECT_EQ(scene, r.menu);
        EXPECT_EQ(played, theme);
    }
}

} // namespace
