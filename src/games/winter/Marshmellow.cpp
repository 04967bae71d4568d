/*
 * Start draws the number of marshmallows wanted and writes it into the message. CheckScore counts
 * a dropped one against that number, and on reaching it schedules both the dance and the fire
 * going out.
 */
#include "Marshmellow.h"

void Marshmellow_Manager::describe(engine::Describe<Marshmellow_Manager>& d) {
    d.field("score", &Marshmellow_Manager::score)
        .field("requiredMarshmellows", &Marshmellow_Manager::requiredMarshmellows)
        .field("gameMesage", &Marshmellow_Manager::gameMesage)
        .field("fire", &Marshmellow_Manager::fire)
        .op("CheckScore", &Marshmellow_Manager::CheckScore)
        .op("StopFire", &Marshmellow_Manager::StopFire)
        .op("EndGame", &Marshmellow_Manager::EndGame);
}

void Marshmellow_Manager::Start() {
    // The upper bound is left out, so the draw gives 3 to 7.
    requiredMarshmellows = engine().random().range(3, 8);
    showProgress(0, requiredMarshmellows);
    gameMesage.with(
        [&](engine::Label& l) {
            l.setText(engine().text("Text/Marshmallows/message", requiredMarshmellows));
        },
        "gameMesage");
}

// Counted first; the end is scheduled once, when the count first equals the number.
void Marshmellow_Manager::CheckScore() {
    score += 1;
    showProgress(score, requiredMarshmellows);
    fireworks();
    chime();
    praiseIn(0.7);
    if (score == requiredMarshmellows) {
        endGameIn(0.7);
        // This delay is 0.2 longer than the end's, so the flames go out just after EndGame is due
        // to start the dance.
        invoke("StopFire", 0.9);
    }
}

void Marshmellow_Manager::StopFire() {
    fire.with([](engine::GameObject& o) { o.setActive(false); }, "fire");
}

void Marshmellow_Manager::EndGame() {
    danceZozez();
}
