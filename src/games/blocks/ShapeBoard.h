#pragma once
// "ShapeBoard": shapes go into their holes on a board, and each is named when it
// is picked up; seven shapes in place finish the game.
#include "games/shared/counting_game.h"

class ShapeBoard_Manager : public games::CountingGame<ShapeBoard_Manager> {
  public:
    static constexpr games::CountingRules rules{.target = 7, .danceAfter = 0.5, .pieceLines = "Lines/Misc/"};
};
