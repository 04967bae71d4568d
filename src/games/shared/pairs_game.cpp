/*
 * Runs the turns of a memory game. choose() fills the first slot, then the second, and the second
 * choice goes straight to CheckIfMatch(), which locks the input and schedules CorrectMatch() or
 * ResetCards() by name. Whichever runs unlocks the input and has the derived game put its pieces
 * to rest.
 */
#include "pairs_game.h"

#include "core/catalogue.h"

namespace games {

void PairsGame::choose(const std::string& kind, engine::GameObject& piece) {
    if (slotCounter == 0) {
        slotCounter = 1;
        slot_a = kind;
        card_a = &piece;
        if (engine().input().touchCount() > 0) firstFingerPos = touchPoint(); // the mouse leaves it as it was
        return;
    }
    slotCounter = 0;
    slot_b = kind;
    card_b = &piece;
    if (engine().input().touchCount() > 0) secondFingerPos = touchPoint();
    CheckIfMatch();
}

void PairsGame::CheckIfMatch() {
    // Two empty slots are no pair: nothing was chosen.
    if (!slot_a.empty() && slot_a == slot_b) {
        score += 1;
        if (engine().input().touchCount() > 0) {
            engine().instantiateAt(catalogue::key::Fireworks, firstFingerPos);
            engine().instantiateAt(catalogue::key::Fireworks, secondFingerPos);
        }
        chime();
        invoke("CorrectMatch", timing_.pairDelay);
    } else {
        slot_a.clear();
        slot_b.clear();
        card_a = nullptr;
        card_b = nullptr;
        invoke("ResetCards", timing_.resetDelay);
    }
    allowInput = false;
}

void PairsGame::CorrectMatch() {
    allowInput = true;
    // Destroyed before restAll(), so the derived game finds only the remaining pieces to put to
    // rest.
    for (auto* card : {&card_a, &card_b})
        if (engine::GameObject* c = card->get()) engine().destroyNow(c);
    // CheckIfMatch() has already counted this pair: with 6 pairs, the sixth arrives here with
    // score 6.
    if (score == timing_.pairs)
        dance();
    else
        praise();
    restAll(false);
}

void PairsGame::ResetCards() {
    allowInput = true;
    tryAgain();
    restAll(true);
}

} // namespace games
