// The list of games (assets/games.json) and what is built agree: every row's
// controller is registered by its world and runs its row's scene from the object
// tagged "GameController"; every controller a world registers and every scene
// with a controller has its row.
#include "core/catalogue.h"
#include "games/any_player.h"
#include "games/blocks/blocks.h"
#include "games/clinic/clinic.h"
#include "games/fair/fair.h"
#include "games/games_list.h"
#include "games/winter/winter.h"
#include "support.h"

#include <cstring>
#include <map>
#include <set>

using namespace testing_support;

namespace {

// A type a world registers under a controller's name; the few controllers named
// otherwise ("HeartBeat", "WhatTime") are caught by their scenes.
bool namedAsController(const std::string& type) {
    for (const char* end : {"_Manager", "_manager", "Manager"})
        if (type.size() > std::strlen(end) && type.ends_with(end)) return true;
    return false;
}

TEST(GamesList, EachWorldRegistersItsRowsControllersAndNoOthers) {
    const std::map<std::string, void (*)(engine::Registry&)> worlds = {
        {"blocks", blocks::registerTypes},
        {"clinic", clinic::registerTypes},
        {"fair", fair::registerTypes},
        {"winter", winter::registerTypes},
    };
    for (const auto& g : games_list::all())
        EXPECT_TRUE(worlds.count(g.world)) << g.scene << ": no world " << g.world;
    for (const auto& [world, registerTypes] : worlds) {
        SCOPED_TRACE(world);
        engine::Registry r;
        registerTypes(r);
        std::set<std::string> rows;
        for (const auto& g : games_list::ofWorld(world)) {
            EXPECT_NE(r.find(g.controller), nullptr)
                << g.controller << " of " << g.scene << " is not registered";
            rows.insert(g.controller);
        }
        for (const auto& [type, info] : r.all())
            if (namedAsController(type)) {
                EXPECT_TRUE(rows.count(type)) << type << " has no row";
            }
    }
}

TEST(GamesList, EveryBuiltSceneWithAControllerHasItsRowAndEveryRowItsScene) {
    Harness h({}, KUBIKO_BUILT_ASSETS);
    h.start();
    engine::Engine& e = *h.engine;
    std::map<std::string, std::string> controllerOf; // scene -> the first component of its "GameController"
    for (const std::string& scene : e.buildList()) {
        e.loadScene(scene);
        e.applyPendingLoad();
        ASSERT_EQ(e.sceneName(), scene);
        for (engine::GameObject* o : e.findAllWithTag(catalogue::tag::GameController))
            if (!o->components().empty()) controllerOf[scene] = o->components().front()->type().name;
    }
    std::set<std::string> rows;
    for (const auto& g : games_list::all()) {
        SCOPED_TRACE(g.scene);
        rows.insert(g.scene);
        ASSERT_TRUE(controllerOf.count(g.scene)) << "not a built scene with a game controller";
        EXPECT_EQ(controllerOf[g.scene], g.controller);
    }
    for (const auto& [scene, controller] : controllerOf)
        EXPECT_TRUE(rows.count(scene)) << scene << " (" << controller << ") has no row";
}

TEST(GamesList, EveryRowNamesAFamilyAndAScriptedPlayer) {
    const std::set<std::string> families = {"own", "counting", "pairs", "counted instruction",
                                            "number answer"};
    for (const auto& g : games_list::all()) {
        EXPECT_TRUE(families.count(g.family)) << g.scene << ": no family " << g.family;
        EXPECT_TRUE(any_player::byName().count(g.player)) << g.scene << ": no player " << g.player;
    }
}

// The play cycle's reference list is the block world's rows, in their order.
TEST(GamesList, TheBlockRowsAreThePlayCycle) {
    std::vector<std::string> rows, cycle(catalogue::gameScenes.begin(), catalogue::gameScenes.end());
    for (const auto& g : games_list::ofWorld("blocks"))
        rows.push_back(g.scene);
    EXPECT_EQ(rows, cycle);
}

} // namespace
