#pragma once
// "Armour_Boy" and "Armour_Girl": four pieces of armour go onto the boy or the
// girl; all four on finish the game.
#include "games/shared/counting_game.h"

class AddArmour_Manager : public games::CountingGame<AddArmour_Manager> {
  public:
    static constexpr games::CountingRules rules{.target = 4, .danceAfter = 0.5};
};
