/*
 * Builds an addition question, puts the sum on one label and other numbers on the rest, then
 * either opens a scene or asks again. Start and a wrong answer both go through PopulateBoxes,
 * which redraws the two numbers and the labels. A right answer takes its target scene from the app
 * singleton, so that must be set before the gate opens.
 */
#include "ParentGate.h"

#include "core/MyLumenSingleton.h"
#include "core/catalogue.h"

#include <algorithm>

void ParentGate::describe(engine::Describe<ParentGate>& d) {
    d.field("question", &ParentGate::question)
        .field("ranNum1", &ParentGate::ranNum1)
        .field("ranNum2", &ParentGate::ranNum2)
        .field("correctAnswer", &ParentGate::correctAnswer)
        .field("wrongAnswers", &ParentGate::wrongAnswers)
        .field("numberList", &ParentGate::numberList)
        .field("soundfx", &ParentGate::soundfx)
        .op("PopulateBoxes", &ParentGate::PopulateBoxes)
        .op("CorrectAnswer", &ParentGate::CorrectAnswer)
        .op("WrongAnswer", &ParentGate::WrongAnswer);
}

void ParentGate::Start() {
    PopulateBoxes();
}

void ParentGate::PopulateBoxes() {
    engine::Random& random = engine().random();
    // The upper bound is exclusive, as the index draw below relies on, so each number is 1 to 8
    // and the sum 2 to 16.
    ranNum1 = random.range(1, 9);
    ranNum2 = random.range(1, 9);
    const int sum = ranNum1 + ranNum2;
    question.with(
        [&](engine::Label& l) {
            l.setText(std::to_string(ranNum1) + "+" + std::to_string(ranNum2) + "=  ?");
        },
        "ParentGate.question");
    correctAnswer.with([&](engine::Label& l) { l.setText(std::to_string(sum)); }, "ParentGate.correctAnswer");

    numberList.clear();
    for (int n = 1; n <= 10; ++n)
        numberList.push_back(n);
    // Keeps the right answer off the wrong labels: 3+4 leaves nine numbers without 7, while 8+8
    // gives 16, which is not in the list, and all ten stay.
    std::erase(numberList, sum);

    for (auto& label : wrongAnswers) {
        if (numberList.empty()) break; // a scene with more buttons than numbers left
        const int i = random.range(0, int(numberList.size()));
        const int n = numberList[size_t(i)];
        label.with([&](engine::Label& l) { l.setText(std::to_string(n)); }, "ParentGate.wrongAnswers");
        // A drawn number leaves the list, so no two wrong labels show the same one.
        numberList.erase(numberList.begin() + i);
    }
}

void ParentGate::CorrectAnswer() {
    MyLumenSingleton* app = MyLumenSingleton::Instance();
    // A missing app controller counts as an empty target.
    const std::string target = app ? app->parentGateSceneToLoad : "";
    if (target.empty()) {
        // Reached without a gated target (opened directly): home is the safe way on.
        engine().log("ParentGate: no scene to open after the gate; going to the main menu");
        engine().loadScene(catalogue::scene::MainMenu);
        return;
    }
    engine().loadScene(target);
}

void ParentGate::WrongAnswer() {
    PopulateBoxes();
    soundfx.with([](engine::AudioSource& s) { s.Play(); }, "ParentGate.soundfx");
}
