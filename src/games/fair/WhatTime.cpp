/*
 * Sets up one question when the scene starts and answers the taps on its boxes. The hour drawn
 * decides both the clock picture and the right phrase, so it comes first. Labels and boxes go by
 * index, with entry 0 the right answer, and the shuffle changes where the boxes stand, not which
 * one is right.
 */
#include "WhatTime.h"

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
    // The upper bound is left out of the draw, so the + 1 is what lets 11 come up: the result is 1
    // to 11.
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

std::string WhatTime::ConvertNumberToTime(int num) {
    switch (num) {
    case 1:
        return "One O'Clock";
    case 2:
        return "Two O'Clock";
    case 3:
        return "Three O'Clock";
    case 4:
        return "Four O'Clock";
    case 5:
        return "Five O'Clock";
    case 6:
        return "Six O'Clock";
    case 7:
        return "Seven O'Clock";
    case 8:
        return "Eight O'Clock";
    case 9:
        return "Nine O'Clock";
    case 10:
        return "Ten O'Clock";
    // Stands for 11, the last hour drawn. Any other number, 12 for example, would also read as
    // eleven, so a larger kHours needs its own cases here.
    default:
        return "Eleven O'Clock";
    }
}

void WhatTime::RandomizeObjectPositions() {
    mechanics::RandomizeObjectPositions(choiceBoxes, kBoxes, positionsList, newObjectPosition);
}
