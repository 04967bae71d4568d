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
#include "games/games_list.h"
#include "games/winter/player_fireside.h"
#include "games/winter/player_winter.h"

#include <functional>
#include <map>
#include <string>

namespace any_player {

using testing_support::Harness;
using Play = std::function<bool(Harness&, const std::string& scene, int seed)>;

// Each player by the name the list of games gives it (its "player" column).
inline const std::map<std::string, Play>& byName() {
    static const std::map<std::string, Play> all = {
        {"blocks", [](Harness& h, const std::string& s, int) { return blocks_player::playScene(h, s); }},
        {"clinic",
         [](Harness& h, const std::string& s, int) { return clinic_player::playClinicScene(h, s); }},
        {"clinic food",
         [](Harness& h, const std::string& s, int) { return clinic_food_player::playFoodScene(h, s); }},
        {"clinic placing",
         [](Harness& h, const std::string& s, int) { return clinic_placing_player::playPlacing(h, s); }},
        {"fair",
         [](Harness& h, const std::string& s, int seed) { return fair_player::playScene(h, s, seed); }},
        {"circus",
         [](Harness& h, const std::string& s, int seed) { return circus_player::playScene(h, s, seed); }},
        {"pairs",
         [](Harness& h, const std::string& s, int seed) { return pairs_player::playScene(h, s, seed); }},
        {"toys",
         [](Harness& h, const std::string& s, int seed) { return toys_player::playScene(h, s, seed); }},
        {"rides",
         [](Harness& h, const std::string& s, int seed) {
             return s == "HauntedHouse" ? rides_player::playHauntedHouse(h, seed % 2)
                                        : rides_player::playRollacoaster(h, seed % 2);
         }},
        {"animal faces", [](Harness& h, const std::string&,
                            int seed) { return animal_faces_player::playAnimalFaces(h, seed, seed % 2); }},
        {"winter",
         [](Harness& h, const std::string& s, int) { return winter_player::playWinterScene(h, s); }},
        {"fireside",
         [](Harness& h, const std::string& s, int) { return fireside_player::playFiresideScene(h, s); }},
    };
    return all;
}

// Each game's player, by scene, from the list of games.
inline const std::map<std::string, Play>& players() {
    static const std::map<std::string, Play> all = [] {
        std::map<std::string, Play> m;
        for (const auto& g : games_list::all())
            if (auto it = byName().find(g.player); it != byName().end()) m[g.scene] = it->second;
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
