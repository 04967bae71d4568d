#pragma once
// "MatchCards": sixteen cards lie face down, eight letters twice. A tapped card
// turns face up and its letter is said; two cards with the same letter vanish
// with fireworks and the chime, two different ones turn face down again with
// the try-again line. While a pair is shown no tap counts. Eight pairs, then
// the dance.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class MatchCards_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<MatchCards_Manager>& d);

    static constexpr int kPairs = 8;
    static constexpr double kPairDelay = 0.7;
    static constexpr double kResetDelay = 0.7;

    int slotCounter = 0; // 0: waiting for the first card of a pair, 1: for the second
    std::string slot_a;  // the first card's letter; empty for none
    std::string slot_b;  // the second card's letter
    engine::Ref<engine::GameObject> card_a;
    engine::Ref<engine::GameObject> card_b;
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::Vec3 firstFingerPos{};
    engine::Vec3 secondFingerPos{};
    int score = 0;
    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::AudioSource> soundfx;
    bool allowInput = true;

    // A card's tap; two arguments, so the card calls it, not a button.
    void CardPressed(const std::string& letter, engine::GameObject& card);
    void CheckIfMatch();
    void CorrectMatch();
    void ResetCards();

  private:
    // Every card still on the table face down again.
    void turnAllDown();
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
