#pragma once
// "ClockCards": one of eleven clock cards, drawn at random, each a clock that
// shows its hour and three number buttons. The card's own buttons answer: the
// right number says the time, brings fireworks and the chime, and the dance 1 s
// later, once; a wrong one gets the try-again line, also after the win.
#include "games/shared/game_part.h"

#include <string>

class WhatTime_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<WhatTime_Manager>& d);

    engine::Ref<engine::GameObject> uiroot; // the card goes under it

    void Start() override;
};

class Clock_buttonSelection : public games::GamePart {
  public:
    static void describe(engine::Describe<Clock_buttonSelection>& d);

    std::string winningNumber; // the card's hour, "1" to "11"
    bool gameWon = false;

    void CorrectAnswer();
    void WrongAnswer();
};
