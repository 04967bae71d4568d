/*
 * Start draws how many ice cubes are wanted and puts the number in the message. CheckScore then
 * runs for a dropped cube, updating the progress and the label before the sounds and praise.
 */
#include "MakeDrink.h"

void MakeDrink_Manager::describe(engine::Describe<MakeDrink_Manager>& d) {
    d.field("score", &MakeDrink_Manager::score)
        .field("scoreLabel", &MakeDrink_Manager::scoreLabel)
        .field("gameMessage", &MakeDrink_Manager::gameMessage)
        .field("requiredIce", &MakeDrink_Manager::requiredIce)
        .field("soundfx", &MakeDrink_Manager::soundfx)
        .op("CheckScore", &MakeDrink_Manager::CheckScore)
        .op("EndGame", &MakeDrink_Manager::EndGame);
}

void MakeDrink_Manager::Start() {
    // The upper bound is left out, so the draw gives 2 to 10.
    requiredIce = engine().random().range(2, 11);
    showProgress(0, requiredIce);
    gameMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/MakeDrink/message", requiredIce)); },
        "gameMessage");
    scoreLabel.with([](engine::Label& l) { l.setText("0"); }, "scoreLabel");
}

// Counted first; the end is scheduled once, when the count first equals the number.
void MakeDrink_Manager::CheckScore() {
    score += 1;
    showProgress(score, requiredIce);
    scoreLabel.with([&](engine::Label& l) { l.setText(std::to_string(score)); }, "scoreLabel");
    sound(soundfx);
    fireworks();
    chimeIn(0.2);
    praiseIn(0.5);
    // The delays run in order: chime at 0.2, praise at 0.5, end at 0.7. With 3 wanted, the third
    // cube schedules the end and a fourth does not.
    if (score == requiredIce) endGameIn(0.7);
}

void MakeDrink_Manager::EndGame() {
    dance();
}
