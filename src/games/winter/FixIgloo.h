#pragma once
// "FixIgloo": the four coloured pieces of an igloo (blue, green, yellow, red)
// go back onto their places; a matched piece jumps to its spot in the igloo and
// stays there, no longer to be picked up, so each piece counts once. Four fitted
// pieces start the dance.
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

class FixIgloo_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<FixIgloo_Manager>& d);

    int score = 0;

    void CorrectMatch();
    void EndGame();
};

// An igloo piece: on the place of its id it jumps to its spot and tells the
// controller; then the place is taken and the piece stays fitted.
class Drag_IglooFix : public mechanics::ArglessMatchDrag<Drag_IglooFix> {
  public:
    static void describe(engine::Describe<Drag_IglooFix>& d);

    void CorrectMatch();

  protected:
    void OnMatched(Surface_Generic& place) override {
        markOccupied(place);
        switchOff();
    }
};
