/*
 * Pairs big and little letters by taps. The letter buttons all pass through letterTapped, which
 * stores the letter and the touch point, starts the shake, says the letter and calls CheckIfMatch.
 * On the second tap the two slots are compared, and StopShake clears the choice for the next pair,
 * whatever the result. The eighth match schedules the ending.
 */
#include "AlphabetBears.h"

void AlphabetBears_Manager::describe(engine::Describe<AlphabetBears_Manager>& d) {
    d.field("tweenRotations", &AlphabetBears_Manager::tweenRotations)
        .field("cards", &AlphabetBears_Manager::cards)
        .field("slot1", &AlphabetBears_Manager::slot1)
        .field("slot2", &AlphabetBears_Manager::slot2)
        .field("itemsSelected", &AlphabetBears_Manager::itemsSelected)
        .field("fingerPos_Upper", &AlphabetBears_Manager::fingerPos_Upper)
        .field("fingerPos_Lower", &AlphabetBears_Manager::fingerPos_Lower)
        .field("soundfx", &AlphabetBears_Manager::soundfx)
        .field("narration", &AlphabetBears_Manager::narration)
        .field("score", &AlphabetBears_Manager::score)
        .op("Upper_a", &AlphabetBears_Manager::Upper_a)
        .op("Lower_a", &AlphabetBears_Manager::Lower_a)
        .op("Upper_b", &AlphabetBears_Manager::Upper_b)
        .op("Lower_b", &AlphabetBears_Manager::Lower_b)
        .op("Upper_c", &AlphabetBears_Manager::Upper_c)
        .op("Lower_c", &AlphabetBears_Manager::Lower_c)
        .op("Upper_d", &AlphabetBears_Manager::Upper_d)
        .op("Lower_d", &AlphabetBears_Manager::Lower_d)
        .op("Upper_e", &AlphabetBears_Manager::Upper_e)
        .op("Lower_e", &AlphabetBears_Manager::Lower_e)
        .op("Upper_f", &AlphabetBears_Manager::Upper_f)
        .op("Lower_f", &AlphabetBears_Manager::Lower_f)
        .op("Upper_g", &AlphabetBears_Manager::Upper_g)
        .op("Lower_g", &AlphabetBears_Manager::Lower_g)
        .op("Upper_h", &AlphabetBears_Manager::Upper_h)
        .op("Lower_h", &AlphabetBears_Manager::Lower_h)
        .op("CheckIfMatch", &AlphabetBears_Manager::CheckIfMatch)
        .op("StopShake", &AlphabetBears_Manager::StopShake)
        .op("EndGame", &AlphabetBears_Manager::EndGame);
}

void AlphabetBears_Manager::Start() {
    slot1.clear();
    slot2.clear();
}

void AlphabetBears_Manager::FillSlot(const std::string& color, bool left) {
    std::string& slot = left ? slot1 : slot2;
    // Two taps on the same side leave the other slot empty: Upper_a, then Upper_b gives "a" and
    // "", which CheckIfMatch treats as a miss.
    if (slot.empty()) slot = color;
}

// Every tap sounds; the second of a pair decides.
void AlphabetBears_Manager::CheckIfMatch() {
    sound(soundfx);
    itemsSelected += 1;
    if (itemsSelected != 2) return;
    // Two empty slots are no letter at all: a match on them would take every untagged object.
    if (!slot1.empty() && slot1 == slot2) {
        fireworksAt(fingerPos_Upper);
        fireworksAt(fingerPos_Lower);
        chime();
        // The bears carry their letter as tag, so one search finds both. It has to come before
        // StopShake, which empties slot1.
        for (engine::GameObject* bear : engine().findAllWithTag(slot1))
            engine().destroy(bear);
        StopShake();
        score += 1;
        // A matched pair is destroyed, so each of the eight letters can score only once.
        if (score == 8)
            endGameIn(0.7);
        else
            praiseIn(1);
    } else {
        StopShake();
        tryAgainIn(1);
    }
}

// No bear chosen, and every bear still there stands upright and still.
void AlphabetBears_Manager::StopShake() {
    itemsSelected = 0;
    slot1.clear();
    slot2.clear();
    // Matched bears are gone by now, so an entry without an object is passed over here and in the
    // loop below.
    for (auto& shake : tweenRotations)
        if (engine::TweenRotation* t = shake.get()) t->setEnabled(false);
    for (auto& card : cards)
        if (engine::GameObject* c = card.get()) c->localRotation = {0, 0, 0};
}

void AlphabetBears_Manager::EndGame() {
    dance();
}

// CheckIfMatch comes last because it reads the slot and the touch point set here, and may clear
// the slots.
void AlphabetBears_Manager::letterTapped(bool upper, const char* letter, int shake) {
    FillSlot(letter, upper);
    (upper ? fingerPos_Upper : fingerPos_Lower) = touchPoint();
    // The handlers use the indices 0 to 15, one each, so the scene has to list sixteen shakes.
    // Without its shake a tap is reported but still counts. A negative index turns into a huge
    // size_t and fails this test too.
    if (size_t(shake) < tweenRotations.size())
        tweenRotations[size_t(shake)].with([](engine::TweenRotation& t) { t.playForward(); },
                                           "tweenRotations");
    else
        engine().error(typeName() + ": tweenRotations has no shake " + std::to_string(shake));
    sayOver(narration, std::string("Lines/Alphabet/") + letter);
    CheckIfMatch();
}
