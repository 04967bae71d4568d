/*
 * Counts the machine parts as they settle: each part's callController reaches CheckScore, and the
 * sixth switches on the snow, plays the machine's sound and schedules the end.
 */
#include "SnowMachine.h"

void SnowMachine_Manager::describe(engine::Describe<SnowMachine_Manager>& d) {
    d.field("score", &SnowMachine_Manager::score)
        .field("soundfx", &SnowMachine_Manager::soundfx)
        .field("snow1", &SnowMachine_Manager::snow1)
        .op("CheckScore", &SnowMachine_Manager::CheckScore)
        .op("EndGame", &SnowMachine_Manager::EndGame);
}

void SnowMachine_Manager::CheckScore() {
    score += 1;
    praise();
    sound(soundfx);
    fireworks();
    chime();
    // Equality lets the finish run once, even if CheckScore is called again.
    if (score == 6) {
        snow1.with([](engine::GameObject& o) { o.setActive(true); }, "snow1");
        sayOver(soundfx, "SoundFx/snowMachine");
        endGameIn(1.2);
    }
}

void SnowMachine_Manager::EndGame() {
    danceZozez();
}
