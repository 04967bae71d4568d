#pragma once
// "IceCrystal": eight ice crystals go onto the places of their own shape and
// colour; a matched crystal melts away. Eight matches start Zozez's dance.
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

class IceCrystal_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<IceCrystal_Manager>& d);

    int score = 0;

    void CorrectMatch();
    void EndGame();
};

// A crystal: on the place of its id it tells the controller and is gone.
class Drag_IceCrystals : public mechanics::ArglessMatchDrag<Drag_IceCrystals> {
  public:
    static void describe(engine::Describe<Drag_IceCrystals>& d);

    void CorrectMatch();

  protected:
    void OnMatched(Surface_Generic&) override { destroyObject(gameObject()); }
};
