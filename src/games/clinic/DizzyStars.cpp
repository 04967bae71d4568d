/*
 * Counts stars tapped away until a drawn number is reached. tapStar finds a star by its number,
 * removes it and goes on to CheckScore, which keeps the count and completes the game. A star that
 * cannot be found is reported and leaves the score alone.
 */
#include "DizzyStars.h"

void DizzyStars::describe(engine::Describe<DizzyStars>& d) {
    d.field("winningNumber", &DizzyStars::winningNumber)
        .field("gameMessage", &DizzyStars::gameMessage)
        .field("stars", &DizzyStars::stars)
        .field("score", &DizzyStars::score)
        .field("soundfx", &DizzyStars::soundfx)
        .op("Star_1", &DizzyStars::Star_1)
        .op("Star_2", &DizzyStars::Star_2)
        .op("Star_3", &DizzyStars::Star_3)
        .op("Star_4", &DizzyStars::Star_4)
        .op("Star_5", &DizzyStars::Star_5)
        .op("Star_6", &DizzyStars::Star_6)
        .op("Star_7", &DizzyStars::Star_7)
        .op("CheckScore", &DizzyStars::CheckScore);
}

void DizzyStars::Start() {
    // Draws 3 to 7, so the target never exceeds the seven star operations.
    winningNumber = engine().random().range(3, 8);
    showProgress(0, winningNumber);
    gameMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/DizzyStars/message", winningNumber)); },
        "gameMessage");
}

// Every tap counts and praises; only the one that reaches the number completes.
void DizzyStars::CheckScore() {
    praise();
    sound(soundfx);
    score += 1;
    showProgress(score, winningNumber);
    if (score == winningNumber) complete();
}

// The star goes at the end of the frame.
void DizzyStars::tapStar(int k) {
    // Stars are numbered from 1: with five in the scene, 5 passes and reads index 4, while 6 is
    // reported.
    if (size_t(k) > stars.size()) {
        engine().error(typeName() + ": no star " + std::to_string(k) + " in the scene");
        return;
    }
    engine::GameObject* star = stars[size_t(k - 1)].get();
    if (!star) {
        engine().error(typeName() + ": star " + std::to_string(k) + " is not there");
        return;
    }
    engine().destroy(star);
    CheckScore();
}
