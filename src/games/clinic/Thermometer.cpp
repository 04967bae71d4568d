/*
 * Counts a thermometer up to a drawn number, then asks the child for it. Start draws the number
 * and prepares the answers; StartButtonPressed makes the first AddDegree call, which schedules
 * itself by name until counter reaches winningNumber. StopThermoTween then ends the pulse and
 * opens the answer buttons, and CorrectAnswerPressed sets off the ending.
 */
#include "Thermometer.h"

#include "engine/language.h"
#include "mechanics/shuffle.h"

void Thermometer_Manager::describe(engine::Describe<Thermometer_Manager>& d) {
    d.field("winningNumber", &Thermometer_Manager::winningNumber)
        .field("counter", &Thermometer_Manager::counter)
        .field("thermometer", &Thermometer_Manager::thermometer)
        .required()
        .field("soundfx", &Thermometer_Manager::soundfx)
        .required()
        .field("numLabels", &Thermometer_Manager::numberLabels)
        .required()
        .field("buttons", &Thermometer_Manager::numberObjects)
        .required()
        .field("thermoTween", &Thermometer_Manager::thermoTween)
        .required()
        .field("oneToTenList", &Thermometer_Manager::oneToTenList)
        .field("positionsList", &Thermometer_Manager::positionsList)
        .field("newObjectPosition", &Thermometer_Manager::newObjectPosition)
        .field("startButton", &Thermometer_Manager::startButton)
        .required()
        .field("correctAnswer", &Thermometer_Manager::correctAnswer)
        .required()
        .op("StartButtonPressed", &Thermometer_Manager::StartButtonPressed)
        .op("AddDegree", &Thermometer_Manager::AddDegree)
        .op("StopThermoTween", &Thermometer_Manager::StopThermoTween)
        .op("CorrectAnswerPressed", &Thermometer_Manager::CorrectAnswerPressed)
        .op("WrongAnswerPressed", &Thermometer_Manager::WrongAnswerPressed)
        .op("EndGame", &Thermometer_Manager::EndGame)
        .op("SetupLabels", &Thermometer_Manager::SetupLabels)
        .op("RandomizeObjectPositions", &Thermometer_Manager::RandomizeObjectPositions);
}

// The temperature first, then the other three numbers, then the places of the buttons.
void Thermometer_Manager::Start() {
    oneToTenList = mechanics::numberCandidates(10);
    winningNumber = engine().random().range(3, 11);
    // Out of the candidates, the temperature cannot turn up on a wrong label as well.
    mechanics::removeNumber(oneToTenList, winningNumber);
    SetupLabels();
    RandomizeObjectPositions();
}

void Thermometer_Manager::StartButtonPressed() {
    // A second press would start a second chain of AddDegree calls: one chain would stop at the
    // temperature, the other would step past it and go on counting.
    startButton.with([](engine::GameObject& o) { o.setActive(false); }, "startButton");
    AddDegree();
}

// One degree more; at the temperature the thermometer pulses, and the answers follow.
void Thermometer_Manager::AddDegree() {
    counter += 1;
    sound(soundfx);
    thermometer.with(
        [&](engine::Picture& p) { p.setPicture("Games/Thermometers/" + std::to_string(counter)); },
        "thermometer");
    // The test is for equality, so counter has to start below winningNumber. From 0 to a
    // temperature of 3, the pictures 1, 2 and 3 come at 0, 1 and 2 s, and the answers at 4 s.
    if (counter != winningNumber) {
        invoke("AddDegree", 1);
    } else {
        thermoTween.with([](engine::TweenScale& t) { t.playForward(); }, "thermoTween");
        invoke("StopThermoTween", 2);
    }
}

void Thermometer_Manager::StopThermoTween() {
    thermoTween.with([](engine::TweenScale& t) { t.setEnabled(false); }, "thermoTween");
    for (auto& b : numberObjects)
        b.with([](engine::GameObject& o) { o.setActive(true); }, "answer button");
}

// The right number answers once; the wrong ones keep answering.
void Thermometer_Manager::CorrectAnswerPressed() {
    praise();
    fireworks();
    chime();
    // Switched off at once, so that no second tap schedules another ending during the 0.7 s.
    correctAnswer.with([](engine::Button& b) { b.setButtonEnabled(false); }, "correctAnswer");
    endGameIn(0.7);
}

void Thermometer_Manager::EndGame() {
    danceZozez();
}

void Thermometer_Manager::SetupLabels() {
    mechanics::drawAnswerLabels(oneToTenList, numberLabels, kAnswerButtons, ConvertNumberToString);
    // Label 0 gets the temperature after the draw, over whatever the draw put there.
    if (numberLabels.empty())
        engine().error(typeName() + ": no label for the temperature");
    else
        mechanics::setAnswer(numberLabels[0], winningNumber, ConvertNumberToString);
}

std::string Thermometer_Manager::ConvertNumberToString(int num) {
    // Being static, this asks the engine for the language only while one runs; otherwise the words
    // are English.
    return engine::language::numberWord(engine::Engine::running() ? engine::Engine::current().language()
                                                                  : "en",
                                        num >= 1 && num <= 9 ? num : 10);
}
