/*
 * Counts sweets up to a number drawn at the start. Each Drag_Sweets reports through callController
 * to CheckScore, which refreshes the progress and the label, speaks, and at the drawn number shows
 * the happy patient and schedules the end.
 */
#include "FeedSweet.h"

void FeedSweet_Manager::describe(engine::Describe<FeedSweet_Manager>& d) {
    d.field("winningNumber", &FeedSweet_Manager::winningNumber)
        .field("score", &FeedSweet_Manager::score)
        .field("gameMessage", &FeedSweet_Manager::gameMessage)
        .field("kidTexture", &FeedSweet_Manager::kidTexture)
        .field("jump", &FeedSweet_Manager::jump)
        .field("soundfx", &FeedSweet_Manager::soundfx)
        .field("scoreLabel", &FeedSweet_Manager::scoreLabel)
        .op("CheckScore", &FeedSweet_Manager::CheckScore)
        .op("EndGame", &FeedSweet_Manager::EndGame);
}

void FeedSweet_Manager::Start() {
    // The upper bound is exclusive, so 11 gives at most 10; the draw comes first because the
    // progress and the message both use it.
    winningNumber = engine().random().range(3, 11);
    showProgress(0, winningNumber);
    gameMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/FeedSweets/message", winningNumber)); },
        "gameMessage");
}

void FeedSweet_Manager::CheckScore() {
    score += 1;
    showProgress(score, winningNumber);
    scoreLabel.with([&](engine::Label& l) { l.setText(std::to_string(score)); }, "scoreLabel");
    const int line = engine().random().range(1, 4);
    say(soundfx, line == 3   ? "Lines/Games/Yummy/yummyForThe"
                 : line == 2 ? "Lines/Games/Yummy/yummy"
                             : "Lines/Games/Yummy/mmm");
    // An exact match lets the ending run once though score keeps growing: with 5 drawn, the fifth
    // sweet goes on, and the sixth returns here.
    if (score != winningNumber) return;
    kidTexture.with([](engine::Picture& p) { p.setPicture("Patients/Girl_3_happy"); }, "kidTexture");
    sayOver(soundfx, "SoundFx/Cure");
    jump.with([](engine::TweenPosition& t) { t.playForward(); }, "jump");
    endGameIn(2);
}

void FeedSweet_Manager::EndGame() {
    complete();
}

void Drag_Sweets::describe(engine::Describe<Drag_Sweets>& d) {
    mechanics::describeFixedTarget(d).field("feedSweetRef", &Drag_Sweets::feedSweetRef);
}

void Drag_Sweets::callController() {
    mechanics::call(feedSweetRef, &FeedSweet_Manager::CheckScore, "feedSweetRef");
}
