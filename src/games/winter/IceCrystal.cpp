/*
 * A matched crystal passes the match to the scene's controller, which celebrates and counts it,
 * and the eighth match schedules the end.
 */
#include "IceCrystal.h"

#include "engine/value.h"

void IceCrystal_Manager::describe(engine::Describe<IceCrystal_Manager>& d) {
    d.field("score", &IceCrystal_Manager::score)
        .op("CorrectMatch", &IceCrystal_Manager::CorrectMatch)
        .op("EndGame", &IceCrystal_Manager::EndGame);
}

void IceCrystal_Manager::CorrectMatch() {
    fireworks();
    chime();
    praiseIn(0.7);
    score += 1;
    // Testing for equality means a ninth match would not schedule the end again.
    if (score == 8) endGameIn(0.7);
}

void IceCrystal_Manager::EndGame() {
    danceZozez();
}

void Drag_IceCrystals::describe(engine::Describe<Drag_IceCrystals>& d) {
    mechanics::describeArglessMatch(d);
}

void Drag_IceCrystals::CorrectMatch() {
    if (auto* c = mechanics::sceneController<IceCrystal_Manager>(engine::typeNameOf(*this).c_str()))
        c->CorrectMatch();
}
