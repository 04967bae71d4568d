#pragma once
// "ToyGrid": twelve toys stand on the shelves, six kinds twice. A tapped toy
// wobbles; two of the same kind vanish with fireworks and the chime, two
// different ones stop and stand upright again with the try-again line. While a
// pair is shown no tap counts. Six pairs, then the dance.
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/pairs_game.h"

#include <string>
#include <vector>

class ToyGrid_Manager : public games::PairsGame {
  public:
    static void describe(engine::Describe<ToyGrid_Manager>& d);
    ToyGrid_Manager() : PairsGame({.pairs = 6, .pairDelay = 0.6, .resetDelay = 0.4}) {}

    // A toy's tap; two arguments, so the toy calls it, not a button.
    void ToyPressed(const std::string& toyType, engine::GameObject& card);

  private:
    // Every toy still on the shelves stops wobbling; after a wrong pair it stands straight too.
    void restAll(bool afterWrongPair) override;
    // The kinds dealt over the toys, each with its picture.
    void deal() override;
};

// On every toy, bound to its button.
class ToyGrid_Properties : public games::GamePart {
  public:
    static void describe(engine::Describe<ToyGrid_Properties>& d);

    std::string toyType;
    engine::Ref<engine::TweenRotation> tweenRotation; // the wobble
    bool activeState = false;                         // selected

    void ToyTapped();
    // Not selected, the wobble off.
    void stop();
};
