#pragma once
// "FixHouse": the missing parts of a house go back in their places; six parts
// in place finish the game.
#include "games/shared/counting_game.h"

class FixHouse_Manager : public games::CountingGame<FixHouse_Manager> {
  public:
    static constexpr games::CountingRules rules{.target = 6, .danceAfter = 0.5};
};
