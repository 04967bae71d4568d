#pragma once
// Shared pieces of the winter-game tests: the block games' run on the built
// assets, its trace lookups and timings, and the winter player.
#include "games/shared/game_fixture.h"
#include "player_winter.h"

namespace winter_test {

using namespace game_test;
using namespace winter_player;

// The member of the scene's controller, as the driver answers it.
inline std::string controller(Game& g, const std::string& member) {
    return g.get("_GameController", member);
}

} // namespace winter_test
