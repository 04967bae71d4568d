/*
 * Sets up one counting question and handles its answer buttons. Start fixes the number of
 * children, fills the labels and shuffles the places; after that the two answer methods only react
 * to taps. Entry 0 of numberLabels and of numberObjects stands for the right answer, and the
 * shuffle hides which button that is.
 */
#include "Chairs.h"

#include "mechanics/shuffle.h"

namespace {
// One right answer and three wrong ones; the label draw and the shuffle must use the same count.
constexpr int kAnswerButtons = 4;
}

void Chair_Manager::describe(engine::Describe<Chair_Manager>& d) {
    d.field("winningNumber", &Chair_Manager::winningNumber)
        .field("kids", &Chair_Manager::kids)
        .field("oneToTenList", &Chair_Manager::oneToTenList)
        .field("numberLabels", &Chair_Manager::numberLabels)
        .field("numberObjects", &Chair_Manager::numberObjects)
        .field("positionsList", &Chair_Manager::positionsList)
        .field("newObjectPosition", &Chair_Manager::newObjectPosition)
        .op("CorrectAnswerPressed", &Chair_Manager::CorrectAnswerPressed)
        .op("WrongAnswerPressed", &Chair_Manager::WrongAnswerPressed)
        .op("RandomizeObjectPositions", &Chair_Manager::RandomizeObjectPositions);
}

// The children on the chairs first, then the other three numbers, then the places of the buttons.
void Chair_Manager::Start() {
    oneToTenList = mechanics::numberCandidates(10);
    winningNumber = engine().random().range(1, 10);
    if (kids.size() < size_t(winningNumber))
        engine().error(typeName() + ": " + std::to_string(winningNumber) +
                       " children drawn, the scene gives " + std::to_string(kids.size()));
    // With 6 drawn, entries 0 to 5 are switched on. Nothing here switches a child off, so the
    // children must start hidden for the count to be right. A list that is too short is shown in
    // full after the error.
    for (size_t k = 0; k < kids.size() && k < size_t(winningNumber); ++k)
        kids[k].with([](engine::GameObject& o) { o.setActive(true); }, "kids");
    // Taken out before the draw, or a wrong button could show the right number too.
    mechanics::removeNumber(oneToTenList, winningNumber);
    mechanics::drawAnswerLabels(oneToTenList, numberLabels, kAnswerButtons);
    if (numberLabels.empty())
        engine().error(typeName() + ": no label for the number of children");
    else
        numberLabels[0].with([&](engine::Label& l) { l.setText(std::to_string(winningNumber)); },
                             "numberLabels[0]");
    RandomizeObjectPositions();
}

// Answered once: a second tap of the right number would complete the game twice.
void Chair_Manager::CorrectAnswerPressed() {
    if (!numberObjects.empty())
        numberObjects[0].with([](engine::GameObject& o) { games::setButton(o, false); }, "numberObjects[0]");
    praise();
    complete();
}

void Chair_Manager::WrongAnswerPressed() {
    tryAgain();
}

void Chair_Manager::RandomizeObjectPositions() {
    mechanics::RandomizeObjectPositions(numberObjects, kAnswerButtons, positionsList, newObjectPosition);
}
