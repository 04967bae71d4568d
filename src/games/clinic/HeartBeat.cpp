#include "HeartBeat.h"

namespace {
constexpr float kStartOffAlpha = 0.45f; // the start button looks asleep while the heart beats
}

void HeartBeat::describe(engine::Describe<HeartBeat>& d) {
    d.field("heartFlash", &HeartBeat::heartFlash)
        .required()
        .field("numberOfFlashesRequired", &HeartBeat::numberOfFlashesRequired)
        .field("flashCounter", &HeartBeat::flashCounter)
        .field("startButtton", &HeartBeat::startButtton)
        .required();
    describeAnswers(d)
        .field("soundfx", &HeartBeat::soundfx)
        .required()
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
    drawAnswers(numberOfFlashesRequired);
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
    restRightAnswer();
    praise();
    complete();
}

void HeartBeat::setStartButton(bool on) {
    startButtton.with(
        [&](engine::Button& b) {
            b.setButtonEnabled(on);
            if (auto* w = b.getComponent<engine::Widget>()) w->alpha = on ? 1.f : kStartOffAlpha;
        },
        "startButtton");
}
