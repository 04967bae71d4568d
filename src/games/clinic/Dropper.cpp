/*
 * Keeps one dropper in hand and matches it against the patient tapped. A dropper button runs
 * choose, which stores the colour in activeColor; a patient's tongue runs treat, which compares
 * that colour with the one the patient needs. A match switches the tongue off, raises score, lets
 * CheckScore look for the end, then shows the happy picture and starts a jump that a delayed call
 * stops. The public methods are thin entries registered by name in describe, and the private ones
 * hold the shared logic.
 */
#include "Dropper.h"

#include "spray_row.h"

namespace {
// Heights of a dropper in its rail: hanging up at rest, lowered when chosen.
constexpr clinic::SprayRow kRow{
    .restY = 410.5f, .chosenY = 303, .redX = 182.2f, .greenX = 325.5f, .yellowX = 463.7f, .blueX = 607};
} // namespace

void Dropper_Manager::describe(engine::Describe<Dropper_Manager>& d) {
    // The op names are also what treat hands to invoke for the stop methods, so renaming one here
    // means changing the string in the matching patient method.
    d.field("activeColor", &Dropper_Manager::activeColor)
        .field("redSpray", &Dropper_Manager::redSpray)
        .field("blueSpray", &Dropper_Manager::blueSpray)
        .field("yellowSpray", &Dropper_Manager::yellowSpray)
        .field("greenSpray", &Dropper_Manager::greenSpray)
        .field("redTounges", &Dropper_Manager::redTounges)
        .field("blueTounges", &Dropper_Manager::blueTounges)
        .field("greenTounges", &Dropper_Manager::greenTounges)
        .field("yellowTounges", &Dropper_Manager::yellowTounges)
        .field("redBookTexture", &Dropper_Manager::redBookTexture)
        .field("greenBookTexture", &Dropper_Manager::greenBookTexture)
        .field("blueBookTexure", &Dropper_Manager::blueBookTexure)
        .field("yellowBookTexture", &Dropper_Manager::yellowBookTexture)
        .field("soundfx", &Dropper_Manager::soundfx)
        .field("score", &Dropper_Manager::score)
        .field("blueTween", &Dropper_Manager::blueTween)
        .field("yellowTween", &Dropper_Manager::yellowTween)
        .field("redTween", &Dropper_Manager::redTween)
        .field("greenTween", &Dropper_Manager::greenTween)
        .op("Red_Spray_Pressed", &Dropper_Manager::Red_Spray_Pressed)
        .op("Green_Spray_Pressed", &Dropper_Manager::Green_Spray_Pressed)
        .op("Yellow_Spray_Pressed", &Dropper_Manager::Yellow_Spray_Pressed)
        .op("Blue_Spray_Pressed", &Dropper_Manager::Blue_Spray_Pressed)
        .op("ResetSprayPositions", &Dropper_Manager::ResetSprayPositions)
        .op("Girl_SolidBlueTop", &Dropper_Manager::Girl_SolidBlueTop)
        .op("Boy", &Dropper_Manager::Boy)
        .op("Girl_BlueAndYellowTop", &Dropper_Manager::Girl_BlueAndYellowTop)
        .op("Girl_OrangeTop", &Dropper_Manager::Girl_OrangeTop)
        .op("CheckScore", &Dropper_Manager::CheckScore)
        .op("RedTweenStop", &Dropper_Manager::RedTweenStop)
        .op("GreenTweenStop", &Dropper_Manager::GreenTweenStop)
        .op("YellowTweenStop", &Dropper_Manager::YellowTweenStop)
        .op("BlueTweenStop", &Dropper_Manager::BlueTweenStop)
        .op("EndGame", &Dropper_Manager::EndGame);
}

// The red dropper is in hand from the start.
void Dropper_Manager::Start() {
    Red_Spray_Pressed();
}

void Dropper_Manager::Red_Spray_Pressed() {
    choose("red", redSpray, kRow.redX);
}
void Dropper_Manager::Green_Spray_Pressed() {
    choose("green", greenSpray, kRow.greenX);
}
void Dropper_Manager::Yellow_Spray_Pressed() {
    choose("yellow", yellowSpray, kRow.yellowX);
}
void Dropper_Manager::Blue_Spray_Pressed() {
    choose("blue", blueSpray, kRow.blueX);
}

// All four refs have the same type, so a swapped pair would still compile; keep red, green,
// yellow, blue, the order of the x values in kRow.
void Dropper_Manager::ResetSprayPositions() {
    kRow.rest(redSpray, greenSpray, yellowSpray, blueSpray);
}

// The colour in the method's name is not the one that counts: this patient needs the red drop, and
// Girl_OrangeTop below needs the blue one.
void Dropper_Manager::Girl_SolidBlueTop() {
    treat("red", redTounges, redBookTexture, "Patients/Girl_1_happy", redTween, "RedTweenStop");
}
void Dropper_Manager::Boy() {
    treat("green", greenTounges, greenBookTexture, "Patients/Boy_2_happy", greenTween, "GreenTweenStop");
}
void Dropper_Manager::Girl_BlueAndYellowTop() {
    treat("yellow", yellowTounges, yellowBookTexture, "Patients/Girl_2_happy", yellowTween,
          "YellowTweenStop");
}
void Dropper_Manager::Girl_OrangeTop() {
    treat("blue", blueTounges, blueBookTexure, "Patients/Girl_3_happy", blueTween, "BlueTweenStop");
}

// Does not count by itself: treat raises score first, so the fourth match arrives here as 4 and
// asks for the end in 1.5 s.
void Dropper_Manager::CheckScore() {
    sound(soundfx);
    if (score == 4) endGameIn(1.5);
}

// invoke is given just a name and a delay, so each tween has its own parameterless stop method.
void Dropper_Manager::RedTweenStop() {
    stop(redTween);
}
void Dropper_Manager::GreenTweenStop() {
    stop(greenTween);
}
void Dropper_Manager::YellowTweenStop() {
    stop(yellowTween);
}
void Dropper_Manager::BlueTweenStop() {
    stop(blueTween);
}

void Dropper_Manager::EndGame() {
    complete();
}

void Dropper_Manager::choose(const char* colour, engine::Ref<engine::GameObject>& spray, float x) {
    // Resting the whole row first puts the previous dropper back; done after hold, it would also
    // undo the new choice.
    ResetSprayPositions();
    activeColor = colour;
    kRow.hold(spray, x);
}

// A patient takes only the drop of their own colour, and only once: the tongue goes off.
void Dropper_Manager::treat(const char* needed, engine::Ref<engine::Button>& tongue,
                            engine::Ref<engine::Picture>& picture, const char* happy,
                            engine::Ref<engine::TweenPosition>& jump, const char* stopCall) {
    // Compares text, case included: with "red" in hand, a tap on Boy, who needs "green", ends in
    // tryAgain with score and tongue unchanged.
    if (activeColor != needed) {
        tryAgain();
        return;
    }
    tongue.with([](engine::Button& b) { b.setButtonEnabled(false); }, "tongue");
    score += 1;
    CheckScore();
    picture.with([&](engine::Picture& p) { p.setPicture(happy); }, "patient picture");
    jump.with([](engine::TweenPosition& t) { t.playForward(); }, "jump");
    invoke(stopCall, 2);
}

void Dropper_Manager::stop(engine::Ref<engine::TweenPosition>& jump) {
    jump.with([](engine::TweenPosition& t) { t.setEnabled(false); }, "jump");
}
