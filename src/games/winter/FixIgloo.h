#pragma once
// "FixIgloo": the four coloured pieces of an igloo (blue, green, yellow, red)
// go back onto their places; a matched piece fits onto its place in the igloo and
// stays there, no longer to be picked up, so each piece counts once. Four fitted
// pieces start the dance.
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

#include <string>
#include <vector>

class FixIgloo_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<FixIgloo_Manager>& d);

    int score = 0;
    // The ids of the pieces that fit onto their places in the igloo; a piece
    // of any other id stays where it was let go.
    std::vector<std::string> fittingIds;

    void CorrectMatch();
    void EndGame();
    bool fits(const std::string& id) const;
};

// An igloo piece: on the place of its id it fits onto that place, if its id is
// one that fits, and tells the controller; then the place is taken and the
// piece stays fitted.
class Drag_IglooFix : public mechanics::ArglessMatchDrag<Drag_IglooFix> {
  public:
    static void describe(engine::Describe<Drag_IglooFix>& d);

    void CorrectMatch();

  protected:
    // The place of its id beside it in the igloo; none once that place is taken.
    const engine::GameObject* placeOfItsId() const;
    void OnMatched(Surface_Generic& place) override {
        markOccupied(place);
        switchOff();
    }
};
