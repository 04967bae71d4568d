/*
 * Each limb put back calls CheckScore, which praises every time and completes the game on the
 * fourth.
 */
#include "LeftRight.h"

void LeftRight_Manager::describe(engine::Describe<LeftRight_Manager>& d) {
    d.field("score", &LeftRight_Manager::score)
        .field("soundfx", &LeftRight_Manager::soundfx)
        .op("CheckScore", &LeftRight_Manager::CheckScore);
}

void LeftRight_Manager::CheckScore() {
    score += 1;
    praise();
    sound(soundfx);
    if (score == 4) complete();
}
