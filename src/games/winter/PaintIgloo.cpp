/*
 * Runs a colour-matching round: a brush press stores a paint in activeColor, and an igloo press is
 * judged against it. A right press repaints the igloo and goes through CheckScore, which counts to
 * four and schedules the end; a wrong press only brings a try-again. Start picks red and shuffles
 * the igloos, and each igloo's scale follows from the place it lands on.
 */
#include "PaintIgloo.h"

#include "mechanics/shuffle.h"

void PaintIgloo_Manager::describe(engine::Describe<PaintIgloo_Manager>& d) {
    // The scene reaches these fields and operations by their text names, so a changed string
    // breaks the binding while the code still builds. brush and igloo take arguments and are not
    // registered; the wrappers in the header supply the colour.
    d.field("score", &PaintIgloo_Manager::score)
        .field("soundfx", &PaintIgloo_Manager::soundfx)
        .field("igloos", &PaintIgloo_Manager::igloos)
        .field("positionsList", &PaintIgloo_Manager::positionsList)
        .field("newObjectPosition", &PaintIgloo_Manager::newObjectPosition)
        .field("positionsToSetScale", &PaintIgloo_Manager::positionsToSetScale)
        .field("blueIglooTex", &PaintIgloo_Manager::blueIglooTex)
        .field("redIglooTex", &PaintIgloo_Manager::redIglooTex)
        .field("greenIglooTex", &PaintIgloo_Manager::greenIglooTex)
        .field("yellowIglooTex", &PaintIgloo_Manager::yellowIglooTex)
        .field("blue", &PaintIgloo_Manager::blue)
        .field("red", &PaintIgloo_Manager::red)
        .field("green", &PaintIgloo_Manager::green)
        .field("yellow", &PaintIgloo_Manager::yellow)
        .field("displayColorTex", &PaintIgloo_Manager::displayColorTex)
        .field("activeColor", &PaintIgloo_Manager::activeColor)
        .op("RedBrushPressed", &PaintIgloo_Manager::RedBrushPressed)
        .op("BlueBrushPressed", &PaintIgloo_Manager::BlueBrushPressed)
        .op("GreenBrushPressed", &PaintIgloo_Manager::GreenBrushPressed)
        .op("YellowBrushPressed", &PaintIgloo_Manager::YellowBrushPressed)
        .op("RedIglooPressed", &PaintIgloo_Manager::RedIglooPressed)
        .op("BlueIglooPressed", &PaintIgloo_Manager::BlueIglooPressed)
        .op("GreenIglooPressed", &PaintIgloo_Manager::GreenIglooPressed)
        .op("YellowIglooPressed", &PaintIgloo_Manager::YellowIglooPressed)
        .op("CheckScore", &PaintIgloo_Manager::CheckScore)
        .op("RandomizeObjectPositions", &PaintIgloo_Manager::RandomizeObjectPositions)
        .op("EndGame", &PaintIgloo_Manager::EndGame)
        .op("TryAgain", &PaintIgloo_Manager::TryAgain)
        .op("CorrectAnswer", &PaintIgloo_Manager::CorrectAnswer);
}

void PaintIgloo_Manager::Start() {
    // An igloo can be tapped before a brush is, so a paint has to be in use from the start.
    activeColor = "red";
    RandomizeObjectPositions();
}

void PaintIgloo_Manager::brush(const std::string& color) {
    activeColor = color;
    // The colour is part of the texture path: "blue" shows Textures/PaintIgloo/paint_blue.
    displayColorTex.with([&](engine::Picture& p) { p.setPicture("Textures/PaintIgloo/paint_" + color); },
                         "displayColorTex");
    sound(soundfx);
}

// Only the igloo of the paint in use takes it; a painted igloo takes no more taps.
void PaintIgloo_Manager::igloo(const std::string& color, engine::Ref<engine::Picture>& tex,
                               engine::Ref<engine::Button>& button) {
    if (activeColor != color) {
        tryAgain();
        return;
    }
    tex.with([&](engine::Picture& p) { p.setPicture("Textures/PaintIgloo/igloo_" + color + "_painted"); },
             "igloo picture");
    CheckScore();
    // Without this a second tap on the same igloo would score again, and the count in CheckScore
    // would reach four with igloos still unpainted.
    button.with([](engine::Button& b) { b.setButtonEnabled(false); }, "igloo button");
}

void PaintIgloo_Manager::CheckScore() {
    fireworks();
    chime();
    praiseIn(0.7);
    score += 1;
    if (score == 4) endGameIn(0.8);
}

// The common shuffle of the four igloos; the two front places draw an igloo at
// 1.9, the third place at 1.45 and the fourth at 1.58, whichever igloo lands there.
void PaintIgloo_Manager::RandomizeObjectPositions() {
    constexpr size_t n = 4;
    size_t given = 0;
    // Counts up to the first empty reference: filled, filled, empty, filled gives 2, and nothing
    // is moved, because all four are dereferenced below.
    while (given < igloos.size() && given < n && igloos[given])
        ++given;
    if (given < n) {
        engine().error(typeName() + ": " + std::to_string(n) + " igloos needed, the scene gives " +
                       std::to_string(given) + "; nothing moved");
        return;
    }
    if (positionsToSetScale.size() < n) positionsToSetScale.resize(n);
    // The places are recorded before the shuffle, since afterwards an igloo's own position no
    // longer tells which place was whose.
    for (size_t k = 0; k < n; ++k)
        positionsToSetScale[k] = igloos[k].get()->worldPosition();
    mechanics::RandomizeObjectPositions(igloos, n, positionsList, newObjectPosition);
    for (size_t i = 0; i < n; ++i) {
        // The comparison is exact, so the shuffle has to hand back the recorded world positions
        // unchanged. An igloo landing on the third recorded place gets 1.45; a position equal to
        // none leaves s at 0 and the igloo keeps its scale.
        const engine::Vec3 at = newObjectPosition[i];
        float s = 0;
        if (at == positionsToSetScale[0] || at == positionsToSetScale[1])
            s = 1.9f;
        else if (at == positionsToSetScale[2])
            s = 1.45f;
        else if (at == positionsToSetScale[3])
            s = 1.58f;
        if (s > 0) igloos[i].get()->localScale = {s, s, s};
    }
}

void PaintIgloo_Manager::EndGame() {
    danceZozez();
}

void PaintIgloo_Manager::TryAgain() {
    tryAgain();
}

void PaintIgloo_Manager::CorrectAnswer() {
    praise();
    complete();
}
