/*
 * Gives the casts their colours and checks each spray against them. Start fills winningColors, the
 * list that spray later compares with activeColor, so it has to run before the casts are pressed.
 * The spray buttons change activeColor through choose; the cast buttons pass their index to spray,
 * which paints a match, marks it in coloured_ and calls CheckScore to count it. The capitalised
 * colour names serve both as comparison values and as parts of the text and picture keys.
 */
#include "SprayCast.h"

#include "spray_row.h"

namespace {
// The row of sprays: standing at rest, lifted out of the row when chosen.
constexpr clinic::SprayRow kRow{.restY = -311.27f,
                                .chosenY = -253.24f,
                                .redX = -179.68f,
                                .greenX = 137.05f,
                                .yellowX = 285.55f,
                                .blueX = -26.45f};
} // namespace

void SprayCast_Manager::describe(engine::Describe<SprayCast_Manager>& d) {
    d.field("colorList", &SprayCast_Manager::colorList)
        .field("colorLabels", &SprayCast_Manager::colorLabels)
        .field("colorSwatches", &SprayCast_Manager::colorSwatches)
        .field("winningColors", &SprayCast_Manager::winningColors)
        .field("cast", &SprayCast_Manager::cast)
        .field("activeColor", &SprayCast_Manager::activeColor)
        .field("redSpray", &SprayCast_Manager::redSpray)
        .field("blueSpray", &SprayCast_Manager::blueSpray)
        .field("yellowSpray", &SprayCast_Manager::yellowSpray)
        .field("greenSpray", &SprayCast_Manager::greenSpray)
        .field("score", &SprayCast_Manager::score)
        .field("soundfx", &SprayCast_Manager::soundfx)
        .field("jump", &SprayCast_Manager::jump)
        .op("Red_Spray_Pressed", &SprayCast_Manager::Red_Spray_Pressed)
        .op("Green_Spray_Pressed", &SprayCast_Manager::Green_Spray_Pressed)
        .op("Yellow_Spray_Pressed", &SprayCast_Manager::Yellow_Spray_Pressed)
        .op("Blue_Spray_Pressed", &SprayCast_Manager::Blue_Spray_Pressed)
        .op("ResetSprayPositions", &SprayCast_Manager::ResetSprayPositions)
        .op("Cast_0_Pressed", &SprayCast_Manager::Cast_0_Pressed)
        .op("Cast_1_Pressed", &SprayCast_Manager::Cast_1_Pressed)
        .op("Cast_2_Pressed", &SprayCast_Manager::Cast_2_Pressed)
        .op("Cast_3_Pressed", &SprayCast_Manager::Cast_3_Pressed)
        .op("CheckScore", &SprayCast_Manager::CheckScore)
        .op("EndGame", &SprayCast_Manager::EndGame);
}

// Each cast draws a different colour, in a random order; the red spray is in hand.
void SprayCast_Manager::Start() {
    // Filled afresh, whatever the field held before, because the loop below takes colours out of
    // the list.
    colorList = {"Red", "Green", "Yellow", "Blue"};
    // The loop writes by index, so a short list is reported and then grown; a longer one keeps its
    // extra entries untouched.
    if (winningColors.size() < kCasts) {
        engine().error(typeName() + ": winningColors needs " + std::to_string(kCasts) + " entries");
        winningColors.resize(kCasts);
    }
    for (int i = 0; i < kCasts; ++i) {
        // The bound is exclusive and shrinks with the list: a first pick of 2 takes Yellow, and
        // the next draws 0 to 2 from Red, Green, Blue.
        const int pick = engine().random().range(0, int(colorList.size()));
        const std::string colour = colorList[pick];
        winningColors[i] = colour;
        if (size_t(i) < colorLabels.size())
            colorLabels[i].with(
                [&](engine::Label& l) { l.setText(engine().text("Text/SprayCast/" + colour)); },
                "colorLabels");
        else
            engine().error(typeName() + ": no colour label for cast " + std::to_string(i));
        // A missing swatch is skipped without the error that a missing label gets.
        if (size_t(i) < colorSwatches.size()) games::showColour(colorSwatches[size_t(i)], colour);
        colorList.erase(colorList.begin() + pick);
    }
    Red_Spray_Pressed();
}

void SprayCast_Manager::Red_Spray_Pressed() {
    choose("Red", redSpray, kRow.redX);
}
void SprayCast_Manager::Green_Spray_Pressed() {
    choose("Green", greenSpray, kRow.greenX);
}
void SprayCast_Manager::Yellow_Spray_Pressed() {
    choose("Yellow", yellowSpray, kRow.yellowX);
}
void SprayCast_Manager::Blue_Spray_Pressed() {
    choose("Blue", blueSpray, kRow.blueX);
}

void SprayCast_Manager::ResetSprayPositions() {
    kRow.rest(redSpray, greenSpray, yellowSpray, blueSpray);
}

void SprayCast_Manager::Cast_0_Pressed() {
    spray(0);
}
void SprayCast_Manager::Cast_1_Pressed() {
    spray(1);
}
void SprayCast_Manager::Cast_2_Pressed() {
    spray(2);
}
void SprayCast_Manager::Cast_3_Pressed() {
    spray(3);
}

// The fourth coloured cast cures: the cure sound instead of the spray, the jump,
// and the end a second later.
void SprayCast_Manager::CheckScore() {
    // Counts here, so callers must not raise score themselves; coloured_ in spray keeps one cast
    // from counting twice.
    score += 1;
    if (score == kCasts) {
        say(soundfx, "SoundFx/cure");
        jump.with([](engine::TweenPosition& t) { t.playForward(); }, "jump");
        endGameIn(1);
    } else {
        sound(soundfx);
    }
}

void SprayCast_Manager::EndGame() {
    complete();
}

void SprayCast_Manager::choose(const char* colour, engine::Ref<engine::GameObject>& spray, float x) {
    // The row goes to rest before the new spray is lifted, or the reset would put that one down
    // too.
    ResetSprayPositions();
    activeColor = colour;
    kRow.hold(spray, x);
}

// A cast counts once, when it takes its colour: then it is done, and its button
// goes off, so a second spray neither counts nor corrects.
void SprayCast_Manager::spray(int k) {
    if (coloured_[size_t(k)]) return;
    // The size test comes first so that a short list ends in tryAgain instead of a read past its
    // end.
    if (size_t(k) >= winningColors.size() || activeColor != winningColors[k]) {
        tryAgain();
        return;
    }
    // Casts 0 and 1 are arms, 2 and 3 feet: cast 2 with Blue in hand gives
    // Games/SprayCast/foot_Blue.
    const std::string key =
        std::string(k < 2 ? "Games/SprayCast/arm_" : "Games/SprayCast/foot_") + activeColor;
    if (size_t(k) < cast.size())
        cast[k].with(
            [&](engine::Picture& p) {
                p.setPicture(key);
                games::setButton(p.gameObject(), false);
            },
            "cast");
    else
        engine().error(typeName() + ": no cast " + std::to_string(k));
    // Set even when the cast list has no entry for k, so the score can still reach kCasts.
    coloured_[size_t(k)] = true;
    CheckScore();
}
