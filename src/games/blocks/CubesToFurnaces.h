#pragma once
// "CubesToFurnaces": coloured cubes go into the furnace of their colour, and each
// colour is named when a cube is picked up; seven cubes in finish the game.
#include "games/shared/counting_game.h"

class CubeFurnace_Manager : public games::CountingGame<CubeFurnace_Manager> {
  public:
    static constexpr games::CountingRules rules{
        .target = 7, .danceAfter = 0.5, .pieceLines = "Lines/Colors/"};
};
