#pragma once
// The memory games' rules: pieces are chosen two by two. Two of the same kind
// vanish with fireworks at both touches and the chime, then the praise (the
// dance after the last pair); two different ones go back to rest with the
// try-again line. While a pair is shown no choice counts. The pieces are dealt
// afresh at load, so a child who plays again has a new table to remember.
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

    // Deals the table before the first tap.
    void Start() override { deal(); }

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
    // Shuffles what the pieces carry (each kind as often as before) over the pieces.
    virtual void deal() = 0;

    // The component T of every listed piece, in the order of `cards`; one error
    // line for each listed piece that is missing or has none.
    template <class T> std::vector<T*> piecesWith(const char* what) {
        std::vector<T*> found;
        for (size_t i = 0; i < cards.size(); ++i) {
            engine::GameObject* c = cards[i].get();
            T* p = c ? c->getComponent<T>() : nullptr;
            if (p)
                found.push_back(p);
            else
                engine().error(typeName() + ": piece " + std::to_string(i) +
                               (c ? " (" + c->path() + ")" : "") + " has no " + what + " to deal");
        }
        return found;
    }
    // A new order of `items` from the engine's seeded source: one draw for each
    // place in turn, from 0 to (items left) - 1.
    template <class T> void shuffle(std::vector<T>& items) {
        std::vector<T> left = std::move(items);
        items.clear();
        while (!left.empty()) {
            const auto r = size_t(engine().random().range(0, int(left.size())));
            items.push_back(std::move(left[r]));
            left.erase(left.begin() + long(r));
        }
    }

  private:
    Timing timing_;
};

} // namespace games
