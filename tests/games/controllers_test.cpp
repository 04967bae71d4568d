// Every mini-game controller of the collection is a registered type and sits on
// the object tagged "GameController" of exactly one built scene (the armour game
// on two: the boy's and the girl's).
#include "core/catalogue.h"
#include "engine/scene_file.h"
#include "support.h"

#include <map>

using namespace testing_support;

namespace {

// By world; a controller's name is its game's, odd spellings included.
const char* const kControllers[] = {
    // blocks: the play cycle
    "AddArmour_Manager",
    "BreakBlock_Manager",
    "BreakByColor_Manager",
    "CopyGrid_Manager",
    "CubeFurnace_Manager",
    "CubesToChests",
    "FeedChickens_Manager",
    "FeedDog_Manager",
    "FeedVirur_Manager",
    "FixAnimals",
    "FixHouse_Manager",
    "MatchBlocks_Manager",
    "ShapeBoard_Manager",
    "SheepShear_Manager",
    "Torch_Manager",
    // clinic
    "Chair_Manager",
    "DizzyStars",
    "Dropper_Manager",
    "FeedSweet_Manager",
    "Healthy_Manager",
    "HeartBeat",
    "LeastFull_Manager",
    "LeftRight_Manager",
    "MedicKit_Manager",
    "MostFull_manager",
    "Spot_Manager",
    "SprayCast_Manager",
    "Thermometer_Manager",
    "Tounges_Manager",
    "Xray_Manager",
    // winter and kitchen
    "Blender_Manager",
    "CampFire_Manager",
    "Fish_Manager",
    "FixIgloo_Manager",
    "IceCrystal_Manager",
    "IceTray_Manager",
    "LolliesFlavour_Manager",
    "MakeDrink_Manager",
    "Marshmellow_Manager",
    "PaintIgloo_Manager",
    "PolarBearManager",
    "Skate_Manager",
    "SnowFlake_Manager",
    "SnowMachine_Manager",
    "SnowmanBuild_Manager",
    // fair and learning
    "AlphabetBears_Manager",
    "AnimalFaceCount_Manager",
    "Balloon_Manager",
    "CottonCandy_Manager",
    "FixClock_Manager",
    "HauntedHouse_Manager",
    "KnockDuck_Manager",
    "MakeClown_Manager",
    "MatchCards_Manager",
    "MatchToys_Manager",
    "PadlockEscape_Manager",
    "Rollacoaster_Manager",
    "ShapeToBoard_Manager",
    "Stuntman_Manager",
    "ToyGrid_Manager",
    "WhatTime",
    "WhatTime_Manager",
};

TEST(Controllers, EachIsRegisteredAndOnTheGameControllerOfExactlyOneScene) {
    Harness h({}, KUBIKO_BUILT_ASSETS);
    h.start();
    engine::Engine& e = *h.engine;
    std::map<std::string, std::vector<std::string>> scenesOf;
    for (const std::string& scene : e.buildList()) {
        e.loadScene(scene);
        e.applyPendingLoad();
        ASSERT_EQ(e.sceneName(), scene);
        for (engine::GameObject* o : e.findAllWithTag(catalogue::tag::GameController))
            for (const char* c : kControllers)
                if (o->getComponent(c)) scenesOf[c].push_back(scene);
    }
    for (const char* c : kControllers) {
        SCOPED_TRACE(c);
        EXPECT_NE(e.registry().find(c), nullptr) << "not a registered type";
        const size_t want = std::string(c) == "AddArmour_Manager" ? 2 : 1;
        EXPECT_EQ(scenesOf[c].size(), want) << "in " << ::testing::PrintToString(scenesOf[c]);
    }
}

} // namespace
