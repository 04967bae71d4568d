/*
 * Counts the treats put in place: each drag piece calls CheckScore through its xrayRef, and the
 * fourth call completes the game.
 */
#include "Xray.h"

void Xray_Manager::describe(engine::Describe<Xray_Manager>& d) {
    d.field("soundfx", &Xray_Manager::soundfx)
        .field("score", &Xray_Manager::score)
        .op("CheckScore", &Xray_Manager::CheckScore);
}

void Xray_Manager::CheckScore() {
    sound(soundfx);
    score += 1;
    praise();
    if (score == 4) complete();
}
