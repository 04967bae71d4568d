#pragma once
// "ToyGrid": twelve toys stand on the shelves, six kinds twice. A tapped toy
// wobbles; two of the same kind vanish with fireworks and the chime, two
// different ones stop and stand upright again with the try-again line. While a
// pair is shown no tap counts. Six pairs, then the dance.
#include "engine/ui/tween.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class ToyGrid_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<ToyGrid_Manager>& d);

    static constexpr int kPairs = 6;
    static constexpr double kPairDelay = 0.6;
    static constexpr double kResetDelay = 0.4;

    int slotCounter = 0; // 0: waiting for the first toy of a pair, 1: for the second
    std::string slot_a;  // the first toy's kind; empty for none
    std::string slot_b;  // the second toy's kind
    engine::Ref<engine::GameObject> card_a;
    engine::Ref<engine::GameObject> card_b;
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::Vec3 firstFingerPos{};
    engine::Vec3 secondFingerPos{};
    int score = 0;
    engine::Ref<engine::AudioSource> narration;
    bool allowInput = true;

    // A toy's tap; two arguments, so the toy calls it, not a button.
    void ToyPressed(const std::string& toyType, engine::GameObject& card);
    void CheckIfMatch();
    void CorrectMatch();
    void ResetCards();

  private:
    // Every toy still on the shelves stops wobbling; `upright` stands it straight too.
    void stopAll(bool upright);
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
