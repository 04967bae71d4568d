#include "HeartBeat.h"

#include "mechanics/shuffle.h"

namespace {
constexpr int kAnswerButtons = 4;
constexpr float kStartOffAlpha = 0.45f; // the start button looks asleep while the heart beats
} // namespace

void HeartBeat::describe(engine::Describe<HeartBeat>& d) {
    d.field("heartFlash", &HeartBeat::heartFlash)
        .field("numberOfFlashesRequired", &HeartBeat::numberOfFlashesRequired)
        .field("flashCounter", &HeartBeat::flashCounter)
        .field("startButtton", &HeartBeat::startButtton)
        .field("oneToTenList", &HeartBeat::oneToTenList)
        .field("numberLabels", &HeartBeat::numberLabels)
        .field("numberObjects", &HeartBeat::numberObjects)
        .field("positionsList", &HeartBeat::positionsList)
        .field("newObjectPosition", &HeartBeat::newObjectPosition)
        .field("soundfx", &HeartBeat::soundfx)
        .op("StartPressed", &HeartBeat::StartPressed)
        .op("FlashHeart", &HeartBeat::FlashHeart)
        .op("HeartBeatSound", &HeartBeat::HeartBeatSound)
        .op("CorrectAnswerPressed", &HeartBeat::CorrectAnswerPressed)
        .op("WrongAnswerPressed", &HeartBeat::WrongAnswerPressed)
        .op("RandomizeObjectPositions", &HeartBeat::RandomizeObjectPositions);
}

// The number of beats, then the other three numbers, then the places of the buttons.
void HeartBeat::Start() {
    numberOfFlashesRequired = engine().random().range(3, 11);
    mechanics::fillNumberedAnswers(oneToTenList, 10, numberOfFlashesRequired, numberLabels, kAnswerButtons);
    RandomizeObjectPositions();
}

void HeartBeat::StartPressed() {
    setStartButton(false);
    flashCounter = 0;
    FlashHeart();
}

// A flash now, its beat a second later; the next flash 2 s on until the run is shown.
void HeartBeat::FlashHeart() {
    heartFlash.with(
        [](engine::TweenColor& t) {
            t.resetToBeginning();
            t.playForward();
        },
        "heartFlash");
    invoke("HeartBeatSound", 1);
    flashCounter += 1;
    if (flashCounter == numberOfFlashesRequired)
        setStartButton(true);
    else
        invoke("FlashHeart", 2);
}

void HeartBeat::HeartBeatSound() {
    sound(soundfx);
}

// Answered once: a second tap of the right number would complete the game twice.
void HeartBeat::CorrectAnswerPressed() {
    if (!numberObjects.empty())
        numberObjects[0].with([](engine::GameObject& o) { games::setButton(o, false); }, "numberObjects[0]");
    praise();
    complete();
}

void HeartBeat::WrongAnswerPressed() {
    tryAgain();
}

void HeartBeat::RandomizeObjectPositions() {
    mechanics::RandomizeObjectPositions(numberObjects, kAnswerButtons, positionsList, newObjectPosition);
}

void HeartBeat::setStartButton(bool on) {
    startButtton.with(
        [&](engine::Button& b) {
            b.setButtonEnabled(on);
            if (auto* w = b.getComponent<engine::Widget>()) w->alpha = on ? 1.f : kStartOffAlpha;
        },
        "startButtton");
}
