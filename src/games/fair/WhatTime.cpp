/*
 * Draws an hour, shows its clock and writes the phrases on the labels, then moves the boxes. Start
 * fixes winningTime first because both the clock and the phrases depend on it. The boxes move as
 * whole objects, so box 0 keeps its CorrectAnswer binding wherever it lands.
 */
#include "WhatTime.h"

#include "engine/language.h"

#include "mechanics/shuffle.h"

namespace {
constexpr int kHours = 11;
constexpr size_t kBoxes = 3;
} // namespace

void WhatTime::describe(engine::Describe<WhatTime>& d) {
    d.field("winningTime", &WhatTime::winningTime)
        .field("clock", &WhatTime::clock)
        .field("numberLabels", &WhatTime::numberLabels)
        .field("choiceBoxes", &WhatTime::choiceBoxes)
        .field("oneToElevenList", &WhatTime::oneToElevenList)
        .field("positionsList", &WhatTime::positionsList)
        .field("newObjectPosition", &WhatTime::newObjectPosition)
        .op("CorrectAnswer", &WhatTime::CorrectAnswer)
        .op("WrongAnswer", &WhatTime::WrongAnswer)
        .op("RandomizeObjectPositions", &WhatTime::RandomizeObjectPositions);
}

// The hour, its clock, the phrases, then the boxes trade places.
void WhatTime::Start() {
    // The upper bound of range is exclusive, so kHours + 1 is needed for eleven to be drawn.
    winningTime = engine().random().range(1, kHours + 1);
    clock.with([&](engine::Picture& p) { p.setPicture("Games/Clocks/" + std::to_string(winningTime)); },
               "clock");
    mechanics::fillNumberedAnswers(oneToElevenList, kHours, winningTime, numberLabels, kBoxes,
                                   &WhatTime::ConvertNumberToTime);
    RandomizeObjectPositions();
}

// The boxes stay live: every right tap praises and completes again.
void WhatTime::CorrectAnswer() {
    praise();
    complete();
}

void WhatTime::WrongAnswer() {
    tryAgain();
}

// A number outside 1 to 10 gives the phrase for 11, so 0 and 12 both read as eleven. Being static,
// it can be called with no engine running and then falls back to English.
std::string WhatTime::ConvertNumberToTime(int num) {
    return engine::language::hourPhrase(engine::Engine::running() ? engine::Engine::current().language()
                                                                  : "en",
                                        num >= 1 && num <= 10 ? num : 11);
}

void WhatTime::RandomizeObjectPositions() {
    mechanics::RandomizeObjectPositions(choiceBoxes, kBoxes, positionsList, newObjectPosition);
}
