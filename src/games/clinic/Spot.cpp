/*
 * Keeps one colour in hand and matches tapped spots against it. A dropper button goes through
 * choose, which puts the row at rest, records the colour and brings the picked dropper down. A
 * tapped spot compares its own colour with activeColor and, on a match, reports to CheckScore and
 * is destroyed. Start takes red through the same path, so the row and activeColor agree before the
 * first tap.
 */
#include "Spot.h"

#include "spray_row.h"

namespace {
// The row of droppers: hanging up at rest, lowered when chosen.
constexpr clinic::SprayRow kRow{
    .restY = 410.5f, .chosenY = 303, .redX = 182.2f, .greenX = 325.5f, .yellowX = 463.7f, .blueX = 607};
// CheckScore waits for exactly this count, so the scene needs at least this many spots for the
// game to end.
constexpr int kSpots = 11;
} // namespace

void Spot_Manager::describe(engine::Describe<Spot_Manager>& d) {
    d.field("activeColor", &Spot_Manager::activeColor)
        .field("score", &Spot_Manager::score)
        .field("redSpray", &Spot_Manager::redSpray)
        .field("blueSpray", &Spot_Manager::blueSpray)
        .field("yellowSpray", &Spot_Manager::yellowSpray)
        .field("greenSpray", &Spot_Manager::greenSpray)
        .field("kid", &Spot_Manager::kid)
        .field("soundfx", &Spot_Manager::soundfx)
        .field("jump", &Spot_Manager::jump)
        .op("Red_Spray_Pressed", &Spot_Manager::Red_Spray_Pressed)
        .op("Green_Spray_Pressed", &Spot_Manager::Green_Spray_Pressed)
        .op("Yellow_Spray_Pressed", &Spot_Manager::Yellow_Spray_Pressed)
        .op("Blue_Spray_Pressed", &Spot_Manager::Blue_Spray_Pressed)
        .op("ResetSprayPositions", &Spot_Manager::ResetSprayPositions)
        .op("CheckScore", &Spot_Manager::CheckScore);
}

// The red dropper is in hand from the start.
void Spot_Manager::Start() {
    Red_Spray_Pressed();
}

void Spot_Manager::Red_Spray_Pressed() {
    choose("red", redSpray, kRow.redX);
}
void Spot_Manager::Green_Spray_Pressed() {
    choose("green", greenSpray, kRow.greenX);
}
void Spot_Manager::Yellow_Spray_Pressed() {
    choose("yellow", yellowSpray, kRow.yellowX);
}
void Spot_Manager::Blue_Spray_Pressed() {
    choose("blue", blueSpray, kRow.blueX);
}

void Spot_Manager::ResetSprayPositions() {
    kRow.rest(redSpray, greenSpray, yellowSpray, blueSpray);
}

// One spot gone; the eleventh cures the boy and ends the game at once.
void Spot_Manager::CheckScore() {
    sound(soundfx);
    score += 1;
    if (score == kSpots) {
        kid.with([](engine::Picture& p) { p.setPicture("Patients/boy_1_full_happy"); }, "kid");
        jump.with([](engine::TweenPosition& t) { t.playForward(); }, "jump");
        complete();
    }
}

// Resting the whole row first brings back the earlier dropper without having to remember which it
// was. The hold must come last, or the rest would undo it.
void Spot_Manager::choose(const char* colour, engine::Ref<engine::GameObject>& spray, float x) {
    ResetSprayPositions();
    activeColor = colour;
    kRow.hold(spray, x);
}

void SpotObject::describe(engine::Describe<SpotObject>& d) {
    d.field("spotRef", &SpotObject::spotRef)
        .field("thisColor", &SpotObject::thisColor)
        .op("SpotPressed", &SpotObject::SpotPressed);
}

// Only the dropper of the spot's own colour takes it away.
void SpotObject::SpotPressed() {
    spotRef.with(
        [&](Spot_Manager& spots) {
            // Compared as exact text, so thisColor must be written in lower case like the names
            // passed to choose: "Red" would not match "red". A mismatch returns early, and the
            // spot stays for another try.
            if (spots.activeColor != thisColor) {
                tryAgain();
                return;
            }
            spots.CheckScore();
            engine().destroy(&gameObject());
        },
        "spotRef");
}
