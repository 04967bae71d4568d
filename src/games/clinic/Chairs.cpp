#include "Chairs.h"

void Chair_Manager::describe(engine::Describe<Chair_Manager>& d) {
    d.field("winningNumber", &Chair_Manager::winningNumber).field("kids", &Chair_Manager::kids).required();
    describeAnswers(d)
        .op("CorrectAnswerPressed", &Chair_Manager::CorrectAnswerPressed)
        .op("WrongAnswerPressed", &Chair_Manager::WrongAnswerPressed)
        .op("RandomizeObjectPositions", &Chair_Manager::RandomizeObjectPositions);
}

// The children on the chairs first, then the other three numbers, then the places of the buttons.
void Chair_Manager::Start() {
    winningNumber = engine().random().range(1, 10);
    if (kids.size() < size_t(winningNumber))
        engine().error(typeName() + ": " + std::to_string(winningNumber) +
                       " children drawn, the scene gives " + std::to_string(kids.size()));
    for (size_t k = 0; k < kids.size() && k < size_t(winningNumber); ++k)
        kids[k].with([](engine::GameObject& o) { o.setActive(true); }, "kids");
    drawAnswers(winningNumber);
    RandomizeObjectPositions();
}

// Answered once: a second tap of the right number would complete the game twice.
void Chair_Manager::CorrectAnswerPressed() {
    restRightAnswer();
    praise();
    complete();
}
