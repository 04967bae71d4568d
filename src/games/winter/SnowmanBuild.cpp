/*
 * Counts the pieces reported through callController, celebrates each one and asks for the dance
 * 0.7 s after the seventh.
 */
#include "SnowmanBuild.h"

void SnowmanBuild_Manager::describe(engine::Describe<SnowmanBuild_Manager>& d) {
    d.field("soundfx", &SnowmanBuild_Manager::soundfx)
        .field("score", &SnowmanBuild_Manager::score)
        .op("CheckScore", &SnowmanBuild_Manager::CheckScore);
}

void SnowmanBuild_Manager::CheckScore() {
    score += 1;
    sound(soundfx);
    fireworks();
    chime();
    praise();
    if (score == 7) danceIn(0.7);
}
