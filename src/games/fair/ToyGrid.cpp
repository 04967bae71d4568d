#include "ToyGrid.h"

namespace {
// Where the finger is, in the world, when one touches; the mouse leaves `pos` as it was.
void fingerAt(engine::Engine& e, engine::Vec3& pos) {
    const engine::Input& in = e.input();
    if (in.touchCount() < 1) return;
    const engine::Vec2 s = in.touchPosition();
    pos = e.camera().screenToWorld({s.x, s.y, 0.41f});
}
} // namespace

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
    if (slotCounter == 0) {
        slotCounter = 1;
        slot_a = toyType;
        card_a = &card;
        fingerAt(engine(), firstFingerPos);
        return;
    }
    slotCounter = 0;
    slot_b = toyType;
    card_b = &card;
    fingerAt(engine(), secondFingerPos);
    CheckIfMatch();
}

void ToyGrid_Manager::CheckIfMatch() {
    // Two empty slots are no pair: nothing was chosen.
    if (!slot_a.empty() && slot_a == slot_b) {
        score += 1;
        if (engine().input().touchCount() > 0) {
            engine().instantiateAt("Prefabs/Fireworks", firstFingerPos);
            engine().instantiateAt("Prefabs/Fireworks", secondFingerPos);
        }
        chime();
        invoke("CorrectMatch", kPairDelay);
    } else {
        slot_a.clear();
        slot_b.clear();
        card_a = nullptr;
        card_b = nullptr;
        invoke("ResetCards", kResetDelay);
    }
    allowInput = false;
}

void ToyGrid_Manager::CorrectMatch() {
    allowInput = true;
    for (auto* card : {&card_a, &card_b})
        if (engine::GameObject* c = card->get()) engine().destroyNow(c);
    if (score == kPairs)
        dance();
    else
        praise();
    stopAll(false);
}

void ToyGrid_Manager::ResetCards() {
    allowInput = true;
    tryAgain();
    stopAll(true);
}

void ToyGrid_Manager::stopAll(bool upright) {
    for (auto& ref : cards) {
        engine::GameObject* c = ref.get();
        if (!c || c->destroyed()) continue;
        if (auto* p = c->getComponent<ToyGrid_Properties>())
            p->stop();
        else
            engine().error(typeName() + ": toy " + c->path() + " has no kind to stop");
        if (upright) c->localRotation = {0, 0, 0};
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
    if (activeState) return;
    tweenRotation.with([](engine::TweenRotation& t) { t.setEnabled(true); }, "tweenRotation");
    if (auto* m = sceneController<ToyGrid_Manager>()) m->ToyPressed(toyType, gameObject());
    activeState = true;
}

void ToyGrid_Properties::stop() {
    tweenRotation.with([](engine::TweenRotation& t) { t.setEnabled(false); }, "tweenRotation");
    activeState = false;
}
