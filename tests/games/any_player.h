#pragma once
// One scripted child for every game: the worlds' players by scene, each reading
// only the screen and stopping after the move that finishes the game.
#include "games/blocks/player.h"
#include "games/clinic/player_clinic.h"
#include "games/clinic/player_clinic_food.h"
#include "games/clinic/player_clinic_placing.h"
#include "games/fair/player_animal_faces.h"
#include "games/fair/player_circus.h"
#include "games/fair/player_fair.h"
#include "games/fair/player_pairs.h"
#include "games/fair/player_rides.h"
#include "games/fair/player_toys.h"
#include "games/winter/player_fireside.h"
#include "games/winter/player_winter.h"

#include <functional>
#include <map>
#include <string>

namespace any_player {

using testing_support::Harness;
using Play = std::function<bool(Harness&, const std::string& scene, int seed)>;

inline const std::map<std::string, Play>& players() {
    static const std::map<std::string, Play> all = [] {
        std::map<std::string, Play> m;
        auto each = [&](std::initializer_list<const char*> scenes, Play p) {
            for (const char* s : scenes)
                m[s] = p;
        };
        each({"BreakByColour", "FeedVirur", "ShapeBoard", "MatchBlocks", "SheepShear", "Armour_Boy",
              "FixHouse", "Armour_Girl", "CubesToChests", "CubesToFurnaces", "DogFood", "FixAnimals",
              "Torches", "BreakBlocks", "GridCopy", "FeedChickens"},
             [](Harness& h, const std::string& s, int) { return blocks_player::playScene(h, s); });
        each({"Thermometers", "Droppers", "SprayCast", "Spots", "HeartBeat", "Chairs", "DizzyStars"},
             [](Harness& h, const std::string& s, int) { return clinic_player::playClinicScene(h, s); });
        each({"HealthyFood", "FeedSweets", "Tongues", "MostFull", "LeastFull"},
             [](Harness& h, const std::string& s, int) { return clinic_food_player::playFoodScene(h, s); });
        each({"MedicKit", "Xray", "LeftRight"},
             [](Harness& h, const std::string& s, int) { return clinic_placing_player::playPlacing(h, s); });
        each({"AlphabetBears", "Balloons", "WhatTime", "ClockCards", "FixClock", "CottonCandy", "KnockDuck"},
             [](Harness& h, const std::string& s, int seed) { return fair_player::playScene(h, s, seed); });
        each({"MakeClown", "Stuntman"},
             [](Harness& h, const std::string& s, int seed) { return circus_player::playScene(h, s, seed); });
        each({"MatchCards", "ToyGrid"},
             [](Harness& h, const std::string& s, int seed) { return pairs_player::playScene(h, s, seed); });
        each({"MatchToys", "Padlock", "ShapeToBoard"},
             [](Harness& h, const std::string& s, int seed) { return toys_player::playScene(h, s, seed); });
        each({"RollacoasterKids"}, [](Harness& h, const std::string&, int seed) {
            return rides_player::playRollacoaster(h, seed % 2);
        });
        each({"HauntedHouse"}, [](Harness& h, const std::string&, int seed) {
            return rides_player::playHauntedHouse(h, seed % 2);
        });
        each({"AnimalFaces"}, [](Harness& h, const std::string&, int seed) {
            return animal_faces_player::playAnimalFaces(h, seed, seed % 2);
        });
        each({"Skates", "PaintIgloo", "PolarBear", "SnowmanBuild", "SnowMachine", "IceTray", "IceCrystal",
              "FixIgloo", "SnowFlake", "FishBowl", "Lollies", "Blender"},
             [](Harness& h, const std::string& s, int) { return winter_player::playWinterScene(h, s); });
        each({"Marshmallows", "MakeDrink", "CampFire"},
             [](Harness& h, const std::string& s, int) { return fireside_player::playFiresideScene(h, s); });
        return m;
    }();
    return all;
}

// Plays `scene` (already loaded) to its win; false, with a test failure, when no player knows it.
inline bool playToTheWin(Harness& h, const std::string& scene, int seed) {
    auto it = players().find(scene);
    if (it == players().end()) {
        ADD_FAILURE() << "no player knows scene " << scene;
        return false;
    }
    return it->second(h, scene, seed);
}

} // namespace any_player
