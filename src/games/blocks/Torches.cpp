/*
 * Counts torches as they are lit, up to a number drawn at the start. Torch_On takes the tap,
 * switches its button off, has Torch_Manager count it and then changes its own picture. The
 * manager keeps the score and gameWin; once gameWin is set, both classes ignore further taps.
 */
#include "Torches.h"

void Torch_Manager::describe(engine::Describe<Torch_Manager>& d) {
    d.field("gameWin", &Torch_Manager::gameWin)
        .field("score", &Torch_Manager::score)
        .field("winningNumber", &Torch_Manager::winningNumber)
        .field("gameMessage", &Torch_Manager::gameMessage)
        .field("narration", &Torch_Manager::narration)
        .op("PlayUserMessage", &Torch_Manager::PlayUserMessage)
        .op("CorrectMatch", &Torch_Manager::CorrectMatch);
}

void Torch_Manager::Start() {
    // Draws 4 to 10, as the upper bound is excluded.
    winningNumber = engine().random().range(4, 11);
    showProgress(0, winningNumber);
    gameMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/Torches/message", winningNumber)); },
        "gameMessage");
    PlayUserMessage();
}

void Torch_Manager::PlayUserMessage() {
    sayAfresh(UserMessage());
}

engine::Sequence Torch_Manager::UserMessage() {
    return sayCount(narration, "Lines/UserMessages/3_1_TapOnTorches", winningNumber,
                    "Lines/UserMessages/3_2_TapOnTorches");
}

// One more lit torch: chime, fireworks, the count aloud; praise, or the dance at the target.
void Torch_Manager::CorrectMatch() {
    if (gameWin) return;
    score += 1;
    showProgress(score, winningNumber);
    chime();
    fireworks();
    sayOver(narration, games::numberLine(score));
    if (score != winningNumber) {
        praiseIn(0.5);
    } else {
        // Set at once although the dance comes later, so torches tapped during the delay are
        // neither counted nor lit.
        gameWin = true;
        danceIn(0.7);
    }
}

void Torch_On::describe(engine::Describe<Torch_On>& d) {
    d.field("managerRef", &Torch_On::managerRef).op("TorchPressed", &Torch_On::TorchPressed);
}

void Torch_On::Start() {
    managerRef = sceneController<Torch_Manager>();
}

// A torch lights once: its button goes off and it shows its flame.
void Torch_On::TorchPressed() {
    Torch_Manager* m = managerRef.get();
    // Read before CorrectMatch can set it, so the torch that wins the game still gets its flame
    // below.
    if (m && m->gameWin) return;
    games::setButton(gameObject(), false);
    managerRef.with([](Torch_Manager& t) { t.CorrectMatch(); }, "managerRef");
    if (auto* p = gameObject().getComponent<engine::Picture>()) {
        p->setPicture("Textures/Torches/torch_on");
        // The lit picture may differ in size from the unlit one, so the object is fitted to it.
        p->resizeToPicture();
    }
}
