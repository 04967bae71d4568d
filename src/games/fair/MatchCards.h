#pragma once
// "MatchCards": sixteen cards lie face down, eight letters twice. A tapped card
// turns face up and its letter is said; two cards with the same letter vanish
// with fireworks and the chime, two different ones turn face down again with
// the try-again line. While a pair is shown no tap counts. Eight pairs, then
// the dance.
#include "engine/ui/widget.h"
#include "games/shared/pairs_game.h"

#include <string>
#include <vector>

class MatchCards_Manager : public games::PairsGame {
  public:
    static void describe(engine::Describe<MatchCards_Manager>& d);
    MatchCards_Manager() : PairsGame({.pairs = 8, .pairDelay = 0.7, .resetDelay = 0.7}) {}

    engine::Ref<engine::AudioSource> soundfx;

    // A card's tap; two arguments, so the card calls it, not a button.
    void CardPressed(const std::string& letter, engine::GameObject& card);

  private:
    // Every card still on the table face down again.
    void restAll(bool afterWrongPair) override;
    // The letters dealt over the cards, face down.
    void deal() override;
};

// On every card, bound to its button.
class MatchCard_Properties : public games::GamePart {
  public:
    static void describe(engine::Describe<MatchCard_Properties>& d);

    std::string letter;
    engine::Ref<engine::Picture> thisTexture;
    bool activeState = false; // face up

    void LetterTapped();
    // Face down, ready to be tapped again.
    void showBack();
};
