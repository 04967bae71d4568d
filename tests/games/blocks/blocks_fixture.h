#pragma once
// The block-game tests: the shared game fixture and the block world's player.
#include "games/shared/game_fixture.h"
#include "player.h"

namespace blocks_test {

using namespace game_test;
using namespace blocks_player;

} // namespace blocks_test
