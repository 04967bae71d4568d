/*
 * Each instrument put back calls CheckScore, which sounds and praises every time and completes on
 * the fourth.
 */
#include "MedicKit.h"

void MedicKit_Manager::describe(engine::Describe<MedicKit_Manager>& d) {
    d.field("soundfx", &MedicKit_Manager::soundfx)
        .field("score", &MedicKit_Manager::score)
        .op("CheckScore", &MedicKit_Manager::CheckScore);
}

void MedicKit_Manager::CheckScore() {
    sound(soundfx);
    score += 1;
    praise();
    if (score == 4) complete();
}
