#include "FeedDog.h"

void FeedDog_Manager::describe(engine::Describe<FeedDog_Manager>& d) {
    d.field("soundfx", &FeedDog_Manager::soundfx)
        .field("score", &FeedDog_Manager::score)
        .field("red", &FeedDog_Manager::red)
        .field("blue", &FeedDog_Manager::blue)
        .field("green", &FeedDog_Manager::green)
        .field("yellow", &FeedDog_Manager::yellow)
        .op("CorrectMatch", &FeedDog_Manager::CorrectMatch)
        .op("PlayRed", &FeedDog_Manager::PlayRed)
        .op("PlayGreen", &FeedDog_Manager::PlayGreen)
        .op("PlayBlue", &FeedDog_Manager::PlayBlue)
        .op("PlayYellow", &FeedDog_Manager::PlayYellow);
}

// One portion eaten: fireworks, the eating sound, the chime; praise, or the dance at nine.
void FeedDog_Manager::CorrectMatch() {
    score += 1;
    blocks::appNow("FeedDog_Manager", [](MyLumenSingleton& a) { a.AddFireworks(); });
    blocks::play(soundfx, "soundfx");
    blocks::appNow("FeedDog_Manager", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    if (score == 9)
        blocks::appLater("WinDance", 0.6, "FeedDog_Manager");
    else
        blocks::appNow("FeedDog_Manager", [](MyLumenSingleton& a) { a.UserScoredAPoint(); });
}

namespace {
void switchOn(engine::Ref<engine::Animator>& a, const char* what) {
    a.with([](engine::Animator& an) { an.setEnabled(true); }, what);
}
} // namespace

void FeedDog_Manager::PlayRed() {
    switchOn(red, "red");
}
void FeedDog_Manager::PlayGreen() {
    switchOn(green, "green");
}
void FeedDog_Manager::PlayBlue() {
    switchOn(blue, "blue");
}
void FeedDog_Manager::PlayYellow() {
    switchOn(yellow, "yellow");
}
