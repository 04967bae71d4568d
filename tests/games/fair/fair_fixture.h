#pragma once
// Shared pieces of the fair-game tests: the block games' run on the built
// assets (Game), their trace lookups and timings, and the fair player.
#include "games/shared/game_fixture.h"
#include "player_fair.h"

namespace fair_test {

using namespace game_test;
using namespace fair_player;

} // namespace fair_test
