#include "CampFire.h"

void CampFire_Manager::describe(engine::Describe<CampFire_Manager>& d) {
    d.field("score", &CampFire_Manager::score)
        .field("scoreText", &CampFire_Manager::scoreText)
        .field("logsRequired", &CampFire_Manager::logsRequired)
        .field("soundFx", &CampFire_Manager::soundFx)
        .field("userMessage", &CampFire_Manager::userMessage)
        .field("fire", &CampFire_Manager::fire)
        .op("CorrectMatch", &CampFire_Manager::CorrectMatch)
        .op("StopFire", &CampFire_Manager::StopFire);
}

// The count label keeps what the scene wrote until the first log is on.
void CampFire_Manager::Start() {
    logsRequired = engine().random().range(2, 7);
    showProgress(0, logsRequired);
    userMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/CampFire/message", logsRequired)); },
        "userMessage");
}

// Counted first; the end is scheduled once, when the count first equals the number.
void CampFire_Manager::CorrectMatch() {
    score += 1;
    showProgress(score, logsRequired);
    scoreText.with([&](engine::Label& l) { l.setText(engine().text("Text/CampFire/logsAdded", score)); },
                   "scoreText");
    sound(soundFx);
    fireworks();
    chimeIn(0.01);
    praiseIn(0.5);
    if (score == logsRequired) {
        danceZozezIn(1.4);
        invoke("StopFire", 1.2);
    }
}

void CampFire_Manager::StopFire() {
    fire.with([](engine::GameObject& o) { o.setActive(false); }, "fire");
}
