/*
 * Runs a tapping game with a drawn target. SheepShear_Manager draws the number at the start and
 * uses it for the message, the progress display and the spoken instruction. A SheepTapped looks
 * that manager up in the scene, changes its own picture and reports the tap. The score and gameWon
 * live in the manager, and a sheep checks gameWon there before it reacts.
 */
#include "SheepShear.h"

void SheepShear_Manager::describe(engine::Describe<SheepShear_Manager>& d) {
    d.field("soundfx", &SheepShear_Manager::soundfx)
        .field("narration", &SheepShear_Manager::narration)
        .field("winningNumber", &SheepShear_Manager::winningNumber)
        .field("gameMessage", &SheepShear_Manager::gameMessage)
        .field("score", &SheepShear_Manager::score)
        .field("scoreText", &SheepShear_Manager::scoreText)
        .field("gameWon", &SheepShear_Manager::gameWon)
        .op("PlayUserMessage", &SheepShear_Manager::PlayUserMessage)
        .op("ScoredAPoint", &SheepShear_Manager::ScoredAPoint)
        .op("HitSound", &SheepShear_Manager::HitSound);
}

void SheepShear_Manager::Start() {
    // The upper bound is excluded, so this draws 4 to 9. It has to come first, because the
    // progress, the label and the narration below all read winningNumber.
    winningNumber = engine().random().range(4, 10);
    showProgress(0, winningNumber);
    gameMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/SheepShear/message", winningNumber)); },
        "gameMessage");
    PlayUserMessage();
}

void SheepShear_Manager::PlayUserMessage() {
    sayAfresh(UserMessage());
}

engine::Sequence SheepShear_Manager::UserMessage() {
    return sayCount(narration, "Lines/UserMessages/6_1_TapOnSheep", winningNumber,
                    "Lines/UserMessages/6_2_TapOnSheep");
}

void SheepShear_Manager::HitSound() {
    sound(soundfx);
}

// One more shorn sheep: the count on the label, the shears, chime; praise, or the dance at the target.
void SheepShear_Manager::ScoredAPoint() {
    // This is also a registered operation, so it tests gameWon itself and does not rely on the
    // sheep's own test; the score therefore stays at the target after the win.
    if (gameWon) return;
    score += 1;
    showProgress(score, winningNumber);
    scoreText.with([&](engine::Label& l) { l.setText(std::to_string(score)); }, "scoreText");
    sound(soundfx);
    chime();
    // With 4 drawn, the first three sheep bring praise and the fourth starts the dance.
    if (score != winningNumber) {
        praiseIn(0.5);
    } else {
        dance();
        gameWon = true;
    }
}

void SheepTapped::describe(engine::Describe<SheepTapped>& d) {
    d.field("thisTexture", &SheepTapped::thisTexture)
        .field("managerRef", &SheepTapped::managerRef)
        .field("particles", &SheepTapped::particles)
        .op("BlockTappedButton", &SheepTapped::BlockTappedButton);
}

void SheepTapped::Start() {
    thisTexture = gameObject().getComponent<engine::Picture>();
    managerRef = sceneController<SheepShear_Manager>();
}

// A sheep is shorn once: shears, bare picture, wool burst, counted; then its button goes off.
void SheepTapped::BlockTappedButton() {
    SheepShear_Manager* m = managerRef.get();
    // Sheep left over after the win keep their wool and their button. The winning sheep passes
    // this test, because gameWon is set only later, inside ScoredAPoint.
    if (m && m->gameWon) return;
    managerRef.with([](SheepShear_Manager& s) { s.HitSound(); }, "managerRef");
    thisTexture.with([](engine::Picture& p) { p.setPicture("Textures/SheepShear/sheep-shaved"); },
                     "thisTexture");
    games::burst(particles, false);
    managerRef.with([](SheepShear_Manager& s) { s.ScoredAPoint(); }, "managerRef");
    games::setButton(gameObject(), false);
}
