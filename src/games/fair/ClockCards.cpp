#include "ClockCards.h"

#include "mechanics/feedback.h"

void WhatTime_Manager::describe(engine::Describe<WhatTime_Manager>& d) {
    d.field("uiroot", &WhatTime_Manager::uiroot);
}

// One card of the eleven, and nothing else: the card runs the answers.
void WhatTime_Manager::Start() {
    const int n = engine().random().range(1, 12);
    uiroot.with(
        [&](engine::GameObject& root) {
            engine().instantiate("Games/Clocks/Clock_" + std::to_string(n), &root);
        },
        "uiroot");
}

void Clock_buttonSelection::describe(engine::Describe<Clock_buttonSelection>& d) {
    d.field("winningNumber", &Clock_buttonSelection::winningNumber)
        .field("gameWon", &Clock_buttonSelection::gameWon)
        .op("CorrectAnswer", &Clock_buttonSelection::CorrectAnswer)
        .op("WrongAnswer", &Clock_buttonSelection::WrongAnswer);
}

// The time is said by the game controller's own player, over what it says. A
// card shown outside its game (no controller at all) still celebrates, unsaid.
void Clock_buttonSelection::CorrectAnswer() {
    if (gameWon) return;
    if (engine::GameObject* controller = mechanics::gameController()) {
        if (auto* voice = controller->getComponent<engine::AudioSource>())
            voice->PlayOneShot("Lines/times/time_" + winningNumber);
        else
            engine().error(typeName() + ": no audio player on the object tagged \"GameController\"");
    } else {
        engine().log(typeName() + ": no game controller here, the time is not said");
    }
    fireworks();
    chime();
    danceIn(1);
    gameWon = true;
}

void Clock_buttonSelection::WrongAnswer() {
    tryAgain();
}
