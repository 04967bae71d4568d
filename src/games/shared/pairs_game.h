#pragma once
// The memory games' rules: pieces are chosen two by two. Two of the same kind
// vanish with fireworks at both touches and the chime, then the praise (the
// dance after the last pair); two different ones go back to rest with the
// try-again line. While a pair is shown no choice counts.
#include "game_part.h"

#include <string>
#include <vector>

namespace games {

class PairsGame : public GamePart {
  public:
    int slotCounter = 0; // 0: waiting for the first piece of a pair, 1: for the second
    std::string slot_a;  // the first piece's kind; empty for none
    std::string slot_b;  // the second piece's kind
    engine::Ref<engine::GameObject> card_a;
    engine::Ref<engine::GameObject> card_b;
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::Vec3 firstFingerPos{};
    engine::Vec3 secondFingerPos{};
    int score = 0;
    engine::Ref<engine::AudioSource> narration;
    bool allowInput = true;

    void CheckIfMatch();
    void CorrectMatch();
    void ResetCards();

  protected:
    struct Timing {
        int pairs;
        double pairDelay, resetDelay; // seconds a right and a wrong pair stay shown
    };
    explicit PairsGame(Timing t) : timing_(t) {}
    // A piece of `kind` chosen: it fills the next slot, and the second decides the pair.
    void choose(const std::string& kind, engine::GameObject& piece);
    // Every piece still there back at rest, after a right pair or a wrong one.
    virtual void restAll(bool afterWrongPair) = 0;

  private:
    Timing timing_;
};

} // namespace games
