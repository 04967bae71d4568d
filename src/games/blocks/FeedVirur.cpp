#include "FeedVirur.h"

void FeedVirur_Manager::describe(engine::Describe<FeedVirur_Manager>& d) {
    d.field("gameWin", &FeedVirur_Manager::gameWin)
        .field("score", &FeedVirur_Manager::score)
        .field("winningNumber", &FeedVirur_Manager::winningNumber)
        .field("gameMessage", &FeedVirur_Manager::gameMessage)
        .field("counter", &FeedVirur_Manager::counter)
        .field("narration", &FeedVirur_Manager::narration)
        .field("soundfx", &FeedVirur_Manager::soundfx)
        .op("PlayUserMessage", &FeedVirur_Manager::PlayUserMessage)
        .op("CorrectMatch", &FeedVirur_Manager::CorrectMatch);
}

void FeedVirur_Manager::Start() {
    winningNumber = engine().random().range(4, 10);
    showProgress(0, winningNumber);
    gameMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/FeedVirur/message", winningNumber)); },
        "gameMessage");
    PlayUserMessage();
}

void FeedVirur_Manager::PlayUserMessage() {
    sayAfresh(UserMessage());
}

// The instruction, then the number to give, once the instruction has been said.
engine::Sequence FeedVirur_Manager::UserMessage() {
    const std::string instruction = "Lines/UserMessages/4_FeedVirur";
    say(narration, instruction);
    co_await engine::wait(engine().assets().clipLength(instruction));
    say(narration, games::numberLine(winningNumber));
}

// One treat eaten: counted on the counter and aloud; praise, or the dance at the target.
// Treats that still arrive before the dance are ignored.
void FeedVirur_Manager::CorrectMatch() {
    if (gameWin) return;
    score += 1;
    showProgress(score, winningNumber);
    counter.with([&](engine::Label& l) { l.setText(std::to_string(score)); }, "counter");
    sound(soundfx);
    chime();
    fireworks();
    sayOver(narration, games::numberLine(score));
    if (score != winningNumber) {
        praiseIn(0.5);
    } else {
        gameWin = true;
        danceIn(0.7);
    }
}
