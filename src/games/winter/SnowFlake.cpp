/*
 * Runs a counting game in which the manager draws a target and each pressed flake reports to it. A
 * press bursts the flake, calls CheckScore on the scene's manager and then destroys the flake; the
 * manager shows and speaks the running count and schedules the end at the target. The instruction
 * component reads the same target to say the task.
 */
#include "SnowFlake.h"

void SnowFlake_Manager::describe(engine::Describe<SnowFlake_Manager>& d) {
    d.field("winningNumber", &SnowFlake_Manager::winningNumber)
        .field("gameMessage", &SnowFlake_Manager::gameMessage)
        .field("soundfx", &SnowFlake_Manager::soundfx)
        .field("narration", &SnowFlake_Manager::narration)
        .field("score", &SnowFlake_Manager::score)
        .op("CheckScore", &SnowFlake_Manager::CheckScore)
        .op("EndGame", &SnowFlake_Manager::EndGame);
}

void SnowFlake_Manager::Start() {
    // The upper bound is left out, so the draw gives 3 to 10.
    winningNumber = engine().random().range(3, 11);
    showProgress(0, winningNumber);
    gameMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/SnowFlake/message", winningNumber)); },
        "gameMessage");
}

// Every pop is counted aloud; the end is scheduled once, at the number asked for.
void SnowFlake_Manager::CheckScore() {
    score += 1;
    showProgress(score, winningNumber);
    sound(soundfx);
    sayOver(narration, games::numberLine(score));
    if (score == winningNumber) {
        praiseIn(0.5);
        endGameIn(1);
    }
}

void SnowFlake_Manager::EndGame() {
    dance();
}

void DestroySnowFlake::describe(engine::Describe<DestroySnowFlake>& d) {
    d.op("SnowFlake_Pressed", &DestroySnowFlake::SnowFlake_Pressed);
}

void DestroySnowFlake::SnowFlake_Pressed() {
    fireworks();
    chime();
    // In a scene without the manager the flake still bursts and disappears, but nothing is
    // counted.
    if (SnowFlake_Manager* m = sceneController<SnowFlake_Manager>()) m->CheckScore();
    engine().destroy(&gameObject());
}

void SnowFlake_Instruction::describe(engine::Describe<SnowFlake_Instruction>& d) {
    d.field("voice", &SnowFlake_Instruction::voice)
        .op("PlayUserMessage", &SnowFlake_Instruction::PlayUserMessage);
}

void SnowFlake_Instruction::Start() {
    PlayUserMessage();
}

void SnowFlake_Instruction::PlayUserMessage() {
    SnowFlake_Manager* m = sceneController<SnowFlake_Manager>();
    if (!m) return;
    // The number is read at the moment of speaking, so the manager's Start has to have drawn it by
    // then.
    sayAfresh(sayCount(voice, "Lines/UserMessages/SnowFlake_1", m->winningNumber,
                       "Lines/UserMessages/SnowFlake_2"));
}
