/*
 * Lets the child paint five balloons with matching brushes. A brush button goes to brushPressed,
 * which lowers all brushes, raises the chosen one and sets activeColor; a balloon button goes to
 * balloonPressed, which compares its own colour with activeColor. A match is noted in painted_ and
 * passed to CheckScore, which counts it and schedules praise or the ending. Start has to run
 * first, since it saves the places the brushes return to.
 */
#include "Balloons.h"

void Balloon_Manager::describe(engine::Describe<Balloon_Manager>& d) {
    d.field("score", &Balloon_Manager::score)
        .field("soundfx", &Balloon_Manager::soundfx)
        .field("narration", &Balloon_Manager::narration)
        .field("startingBrushPositions", &Balloon_Manager::startingBrushPositions)
        .field("raisedHeights", &Balloon_Manager::raisedHeights)
        .required()
        .field("redRestHeight", &Balloon_Manager::redRestHeight)
        .field("redBrush", &Balloon_Manager::redBrush)
        .field("blueBrush", &Balloon_Manager::blueBrush)
        .field("yellowBrush", &Balloon_Manager::yellowBrush)
        .field("greenBrush", &Balloon_Manager::greenBrush)
        .field("pinkBrush", &Balloon_Manager::pinkBrush)
        .field("blueIglooTex", &Balloon_Manager::blueIglooTex)
        .field("redIglooTex", &Balloon_Manager::redIglooTex)
        .field("greenIglooTex", &Balloon_Manager::greenIglooTex)
        .field("yellowIglooTex", &Balloon_Manager::yellowIglooTex)
        .field("pinkIglooTex", &Balloon_Manager::pinkIglooTex)
        .field("greenAnimator", &Balloon_Manager::greenAnimator)
        .field("yellowAnimator", &Balloon_Manager::yellowAnimator)
        .field("blueAnimator", &Balloon_Manager::blueAnimator)
        .field("pinkAnimator", &Balloon_Manager::pinkAnimator)
        .field("redAnimator", &Balloon_Manager::redAnimator)
        .field("activeColor", &Balloon_Manager::activeColor)
        .op("RedBrushPressed", &Balloon_Manager::RedBrushPressed)
        .op("BlueBrushPressed", &Balloon_Manager::BlueBrushPressed)
        .op("GreenBrushPressed", &Balloon_Manager::GreenBrushPressed)
        .op("YellowBrushPressed", &Balloon_Manager::YellowBrushPressed)
        .op("PinkBrushPressed", &Balloon_Manager::PinkBrushPressed)
        .op("RedIglooPressed", &Balloon_Manager::RedIglooPressed)
        .op("BlueIglooPressed", &Balloon_Manager::BlueIglooPressed)
        .op("GreenIglooPressed", &Balloon_Manager::GreenIglooPressed)
        .op("YellowIglooPressed", &Balloon_Manager::YellowIglooPressed)
        .op("PinkIglooPressed", &Balloon_Manager::PinkIglooPressed)
        .op("CheckScore", &Balloon_Manager::CheckScore)
        .op("ResetBrushPositions", &Balloon_Manager::ResetBrushPositions)
        .op("EndGame", &Balloon_Manager::EndGame)
        .op("TryAgain", &Balloon_Manager::TryAgain)
        .op("CorrectAnswer", &Balloon_Manager::CorrectAnswer);
}

// The brushes' places as the scene sets them; red is taken before any tap.
void Balloon_Manager::Start() {
    // Five entries up front keep each index tied to its brush in brushes(), even if one of the
    // brushes is not set.
    startingBrushPositions.assign(5, engine::Vec3{});
    auto all = brushes();
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->with([&](engine::GameObject& b) { startingBrushPositions[i] = b.localPosition; }, "brush");
    // Only the colour is set, not through brushPressed, so the red brush stays where the scene put
    // it and a red balloon can be painted straight away.
    activeColor = "red";
}

// A painted balloon: fireworks, the whistle; praise, or the end at the fifth.
void Balloon_Manager::CheckScore() {
    fireworks();
    sayOver(soundfx, "SoundFx/Whistle");
    score += 1;
    // Each colour gets here once, because balloonPressed turns away painted ones, so 5 means that
    // all the balloons are done.
    if (score == 5)
        endGameIn(1.4);
    else
        praiseIn(1.4);
}

// Every brush back in its row; the red one always rests at redRestHeight.
void Balloon_Manager::ResetBrushPositions() {
    auto all = brushes();
    for (size_t i = 0; i < all.size() && i < startingBrushPositions.size(); ++i)
        all[i]->with([&](engine::GameObject& b) { b.localPosition = startingBrushPositions[i]; }, "brush");
    // This has to follow the loop, which has just put the red brush at its saved place: x is kept
    // from there, while y becomes redRestHeight and z becomes 0.
    redBrush.with(
        [&](engine::GameObject& b) {
            b.localPosition = {b.localPosition.x, redRestHeight, 0};
        },
        "redBrush");
}

void Balloon_Manager::EndGame() {
    danceZozez();
}

void Balloon_Manager::TryAgain() {
    tryAgain();
}

void Balloon_Manager::CorrectAnswer() {}

void Balloon_Manager::brushPressed(const std::string& colour, engine::Ref<engine::GameObject>& brush,
                                   size_t which) {
    // The reset comes before the raise; the other way round it would push the chosen brush back
    // into the row.
    ResetBrushPositions();
    activeColor = colour;
    // The colour is already taken at this point, so a missing height only leaves the brush in the
    // row. With four heights, green (index 4) is reported and stays down but still paints.
    if (which < raisedHeights.size())
        brush.with(
            [&](engine::GameObject& b) {
                b.localPosition = {b.localPosition.x, raisedHeights[which], 0};
            },
            "brush");
    else
        engine().error(typeName() + ": no raised height for the " + colour + " brush (the scene gives " +
                       std::to_string(raisedHeights.size()) + ")");
    sound(soundfx);
}

void Balloon_Manager::balloonPressed(const std::string& colour, engine::Ref<engine::Picture>& balloon,
                                     engine::Ref<engine::Animator>& animation) {
    // A painted balloon is done: while it floats away a tap on it neither counts nor corrects.
    if (painted_.count(colour)) return;
    // A miss leaves painted_ alone, so the same balloon can be tried again with another brush.
    if (activeColor != colour) {
        tryAgain();
        return;
    }
    // Noted before anything else happens, so later taps on this balloon end at the check above.
    painted_.insert(colour);
    balloon.with(
        [&](engine::Picture& p) {
            // The colour text is also part of the picture and voice names, "red" giving
            // "baloon_red" and "Lines/Misc/red", so the strings in the button handlers have to
            // match those resources as well as each other.
            p.setPicture("Textures/Baloons/baloon_" + colour);
            games::setButton(p.gameObject(), false);
        },
        "balloon");
    CheckScore();
    animation.with([](engine::Animator& a) { a.setEnabled(true); }, "balloon animation");
    // The colour's name goes to narration, while CheckScore has just used soundfx for the whistle.
    sayOver(narration, "Lines/Misc/" + colour);
}
