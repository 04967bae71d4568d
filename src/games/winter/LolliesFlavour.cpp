/*
 * A brush sets activeColor, and a tap on a lolly compares that with the lolly's own colour. A
 * match colours the picture, switches its button off and goes on to CheckScore, while a mismatch
 * leaves the score alone. The fourth coloured lolly schedules the end. Start sets the colour to
 * red, so the heart can be coloured before a brush is touched.
 */
#include "LolliesFlavour.h"

void LolliesFlavour_Manager::describe(engine::Describe<LolliesFlavour_Manager>& d) {
    d.field("activeColor", &LolliesFlavour_Manager::activeColor)
        .field("displayColorTex", &LolliesFlavour_Manager::displayColorTex)
        .field("star", &LolliesFlavour_Manager::star)
        .field("rocket", &LolliesFlavour_Manager::rocket)
        .field("heart", &LolliesFlavour_Manager::heart)
        .field("face", &LolliesFlavour_Manager::face)
        .field("soundfx", &LolliesFlavour_Manager::soundfx)
        .field("score", &LolliesFlavour_Manager::score)
        .op("RedBrushPressed", &LolliesFlavour_Manager::RedBrushPressed)
        .op("BlueBrushPressed", &LolliesFlavour_Manager::BlueBrushPressed)
        .op("GreenBrushPressed", &LolliesFlavour_Manager::GreenBrushPressed)
        .op("YellowBrushPressed", &LolliesFlavour_Manager::YellowBrushPressed)
        .op("StarPressed", &LolliesFlavour_Manager::StarPressed)
        .op("RocketPressed", &LolliesFlavour_Manager::RocketPressed)
        .op("HeartPressed", &LolliesFlavour_Manager::HeartPressed)
        .op("FacePressed", &LolliesFlavour_Manager::FacePressed)
        .op("CheckScore", &LolliesFlavour_Manager::CheckScore)
        .op("EndGame", &LolliesFlavour_Manager::EndGame);
}

// The brushes share the igloo game's paint pictures.
void LolliesFlavour_Manager::brush(const std::string& color) {
    // The colour word serves twice: lolly compares it exactly, and it completes the picture key,
    // so "blue" gives Textures/PaintIgloo/paint_blue. A new colour needs both a matching lolly and
    // a picture of that name.
    activeColor = color;
    displayColorTex.with([&](engine::Picture& p) { p.setPicture("Textures/PaintIgloo/paint_" + color); },
                         "displayColorTex");
    sound(soundfx);
}

// Only the lolly of the colour in use takes it; a coloured lolly takes no more
// taps, so each lolly counts once.
void LolliesFlavour_Manager::lolly(const std::string& color, engine::Ref<engine::Picture>& tex,
                                   const std::string& colored) {
    // With "red" in use, a tap on the star, which passes "yellow", ends here with its button still
    // on, so the child can change brush and tap again.
    if (activeColor != color) {
        tryAgain();
        return;
    }
    tex.with(
        [&](engine::Picture& p) {
            p.setPicture(colored);
            games::setButton(p.gameObject(), false);
        },
        "lolly picture");
    CheckScore();
}

void LolliesFlavour_Manager::CheckScore() {
    fireworks();
    chime();
    praiseIn(0.7);
    score += 1;
    if (score == 4) endGameIn(0.8);
}

void LolliesFlavour_Manager::EndGame() {
    danceZozez();
}
