/*
 * Start draws a number, shows that many fish and hands the same number to the answer buttons.
 * CorrectAnswerPressed later reads it back from numberOfFishInBowl to speak it, so the field must
 * keep its value for the whole round.
 */
#include "Fish.h"

namespace {
constexpr size_t kFish = 6;
}

void Fish_Manager::describe(engine::Describe<Fish_Manager>& d) {
    d.field("fishObjects", &Fish_Manager::fishObjects)
        .required()
        .field("numberOfFishInBowl", &Fish_Manager::numberOfFishInBowl);
    describeAnswers(d)
        .field("narration", &Fish_Manager::narration)
        .required()
        .op("CorrectAnswerPressed", &Fish_Manager::CorrectAnswerPressed)
        .op("WrongAnswerPressed", &Fish_Manager::WrongAnswerPressed)
        .op("RandomizeObjectPositions", &Fish_Manager::RandomizeObjectPositions);
}

// The number of fish first, then the three wrong numbers, then the shuffle.
void Fish_Manager::Start() {
    // The draw below can reach 6, which makes the loop index entry 5. A shorter list therefore
    // stops here, before a number is drawn or answers are set.
    if (fishObjects.size() < kFish) {
        engine().error(typeName() + ": " + std::to_string(kFish) + " fish needed, the scene gives " +
                       std::to_string(fishObjects.size()));
        return;
    }
    numberOfFishInBowl = engine().random().range(2, 7);
    for (int k = 0; k < numberOfFishInBowl; ++k)
        fishObjects[size_t(k)].with([](engine::GameObject& o) { o.setActive(true); }, "fishObjects");
    drawAnswers(numberOfFishInBowl);
    RandomizeObjectPositions();
}

void Fish_Manager::CorrectAnswerPressed() {
    praiseIn(0.5);
    sayOver(narration, games::numberLine(numberOfFishInBowl));
    fireworks();
    chime();
    danceZozezIn(1);
    restAnswers();
}
