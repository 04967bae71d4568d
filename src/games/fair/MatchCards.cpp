/*
 * Carries a tap from a card to the pairs game and lays out or turns down the cards when asked. The
 * card turns its own face up, then passes its letter and itself to the manager, which says the
 * letter and hands both to choose. Two flags gate this: allowInput for the whole table,
 * activeState for the single card.
 */
#include "MatchCards.h"

namespace {
const std::string kFaces = "Games/MatchCards/";
const std::string kBack = "Games/MatchCards/card_back";
const std::string kLetters = "Lines/Alphabet/";

} // namespace

void MatchCards_Manager::describe(engine::Describe<MatchCards_Manager>& d) {
    d.field("slotCounter", &MatchCards_Manager::slotCounter)
        .field("slot_a", &MatchCards_Manager::slot_a)
        .field("slot_b", &MatchCards_Manager::slot_b)
        .field("card_a", &MatchCards_Manager::card_a)
        .field("card_b", &MatchCards_Manager::card_b)
        .field("cards", &MatchCards_Manager::cards)
        .field("firstFingerPos", &MatchCards_Manager::firstFingerPos)
        .field("secondFingerPos", &MatchCards_Manager::secondFingerPos)
        .field("score", &MatchCards_Manager::score)
        .field("narration", &MatchCards_Manager::narration)
        .field("soundfx", &MatchCards_Manager::soundfx)
        .field("allowInput", &MatchCards_Manager::allowInput)
        .op("CheckIfMatch", &MatchCards_Manager::CheckIfMatch)
        .op("CorrectMatch", &MatchCards_Manager::CorrectMatch)
        .op("ResetCards", &MatchCards_Manager::ResetCards);
}

void MatchCards_Manager::CardPressed(const std::string& letter, engine::GameObject& card) {
    if (!allowInput) return;
    sound(soundfx);
    sayOver(narration, kLetters + letter);
    choose(letter, card);
}

// A card's face follows its letter, so dealing the letters deals the faces.
void MatchCards_Manager::deal() {
    const std::vector<MatchCard_Properties*> table = piecesWith<MatchCard_Properties>("letter");
    std::vector<std::string> letters;
    for (auto* p : table)
        letters.push_back(p->letter);
    // The letters are copied out before any is written back, and shuffling only reorders them, so
    // each keeps its count: A A B B may be dealt as B A B A.
    shuffle(letters);
    for (size_t i = 0; i < table.size(); ++i)
        table[i]->letter = letters[i];
}

void MatchCards_Manager::restAll(bool) {
    for (auto& ref : cards) {
        engine::GameObject* c = ref.get();
        // A card already gone is passed over silently; only a live card without its letter
        // component is reported.
        if (!c || c->destroyed()) continue;
        if (auto* p = c->getComponent<MatchCard_Properties>())
            p->showBack();
        else
            engine().error(typeName() + ": card " + c->path() + " has no letter to turn face down");
    }
}

void MatchCard_Properties::describe(engine::Describe<MatchCard_Properties>& d) {
    d.field("letter", &MatchCard_Properties::letter)
        .field("thisTexture", &MatchCard_Properties::thisTexture)
        .field("activeState", &MatchCard_Properties::activeState)
        .op("LetterTapped", &MatchCard_Properties::LetterTapped);
}

// The card shows its face even while the table is locked; the next turn-down hides it again.
void MatchCard_Properties::LetterTapped() {
    // A face-up card ignores taps, so it cannot be chosen as its own partner.
    if (activeState) return;
    thisTexture.with([&](engine::Picture& p) { p.setPicture(kFaces + letter); }, "thisTexture");
    if (auto* m = sceneController<MatchCards_Manager>()) m->CardPressed(letter, gameObject());
    // Set even if the manager ignored the tap or was not found; showBack clears it.
    activeState = true;
}

void MatchCard_Properties::showBack() {
    thisTexture.with([](engine::Picture& p) { p.setPicture(kBack); }, "thisTexture");
    activeState = false;
}
