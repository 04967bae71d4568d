#pragma once
// "CubesToChests": coloured cubes go into the chest of their colour, and each
// colour is named when a cube is picked up; five cubes in finish the game, however
// many the scene holds.
#include "games/shared/counting_game.h"

class CubesToChests : public games::CountingGame<CubesToChests> {
  public:
    static constexpr games::CountingRules rules{
        .target = 5, .danceAfter = 0.5, .pieceLines = "Lines/Colors/"};
};
