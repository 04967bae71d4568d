/*
 * Plays the toy side of a pairs game: the kinds are dealt over the toys at load, then a tap
 * travels from the toy to the manager and on to the inherited choose, which fills the slots. A toy
 * guards itself with activeState and the manager guards the pair with allowInput; both must let a
 * tap through before it counts. restAll calls stop on the toys that remain, which makes them ready
 * to be chosen again.
 */
#include "ToyGrid.h"

// Every member listed here is inherited from PairsGame; this manager adds no state of its own.
void ToyGrid_Manager::describe(engine::Describe<ToyGrid_Manager>& d) {
    d.field("slotCounter", &ToyGrid_Manager::slotCounter)
        .field("slot_a", &ToyGrid_Manager::slot_a)
        .field("slot_b", &ToyGrid_Manager::slot_b)
        .field("card_a", &ToyGrid_Manager::card_a)
        .field("card_b", &ToyGrid_Manager::card_b)
        .field("cards", &ToyGrid_Manager::cards)
        .field("firstFingerPos", &ToyGrid_Manager::firstFingerPos)
        .field("secondFingerPos", &ToyGrid_Manager::secondFingerPos)
        .field("score", &ToyGrid_Manager::score)
        .field("narration", &ToyGrid_Manager::narration)
        .field("allowInput", &ToyGrid_Manager::allowInput)
        .op("CheckIfMatch", &ToyGrid_Manager::CheckIfMatch)
        .op("CorrectMatch", &ToyGrid_Manager::CorrectMatch)
        .op("ResetCards", &ToyGrid_Manager::ResetCards);
}

// Every toy squeaks, even one tapped while a pair is being shown.
void ToyGrid_Manager::ToyPressed(const std::string& toyType, engine::GameObject& card) {
    sound(narration);
    if (!allowInput) return;
    choose(toyType, card);
}

// A toy's kind and its picture go together: the child pairs what it sees. A toy
// without a picture keeps its place and kind.
void ToyGrid_Manager::deal() {
    struct Toy {
        ToyGrid_Properties* properties;
        engine::Picture* look;
    };
    std::vector<Toy> shelves;
    for (auto* p : piecesWith<ToyGrid_Properties>("kind")) {
        if (auto* look = p->gameObject().getComponent<engine::Picture>())
            shelves.push_back({p, look});
        else
            engine().error(typeName() + ": toy " + p->gameObject().path() + " has no picture to deal");
    }
    // The values are copied out before anything is written back, so no toy overwrites a kind still
    // to be dealt. shuffle only reorders the entries, so kinds A, A, B may come back as B, A, A
    // but not as B, B, A, and kinds[i] exists for every shelf.
    std::vector<std::pair<std::string, std::string>> kinds; // kind, picture
    for (const Toy& t : shelves)
        kinds.emplace_back(t.properties->toyType, t.look->picture);
    shuffle(kinds);
    for (size_t i = 0; i < shelves.size(); ++i) {
        shelves[i].properties->toyType = kinds[i].first;
        shelves[i].look->setPicture(kinds[i].second);
    }
}

void ToyGrid_Manager::restAll(bool afterWrongPair) {
    for (auto& ref : cards) {
        engine::GameObject* c = ref.get();
        // A toy that has vanished with its pair may still be listed in cards, so it is passed over
        // without an error line.
        if (!c || c->destroyed()) continue;
        if (auto* p = c->getComponent<ToyGrid_Properties>())
            p->stop();
        else
            engine().error(typeName() + ": toy " + c->path() + " has no kind to stop");
        if (afterWrongPair) c->localRotation = {0, 0, 0};
    }
}

void ToyGrid_Properties::describe(engine::Describe<ToyGrid_Properties>& d) {
    d.field("toyType", &ToyGrid_Properties::toyType)
        .field("tweenRotation", &ToyGrid_Properties::tweenRotation)
        .field("activeState", &ToyGrid_Properties::activeState)
        .op("ToyTapped", &ToyGrid_Properties::ToyTapped);
}

// The toy wobbles even while the shelves are locked; the next stop ends it.
void ToyGrid_Properties::ToyTapped() {
    // An active toy is not offered again until stop clears the flag, so tapping one toy twice
    // cannot pair it with itself.
    if (activeState) return;
    tweenRotation.with([](engine::TweenRotation& t) { t.setEnabled(true); }, "tweenRotation");
    if (auto* m = sceneController<ToyGrid_Manager>()) m->ToyPressed(toyType, gameObject());
    activeState = true;
}

void ToyGrid_Properties::stop() {
    tweenRotation.with([](engine::TweenRotation& t) { t.setEnabled(false); }, "tweenRotation");
    activeState = false;
}
