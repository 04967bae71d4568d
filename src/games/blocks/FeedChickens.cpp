#include "FeedChickens.h"

void FeedChickens_Manager::describe(engine::Describe<FeedChickens_Manager>& d) {
    d.field("soundfx", &FeedChickens_Manager::soundfx)
        .field("score", &FeedChickens_Manager::score)
        .op("CorrectMatch", &FeedChickens_Manager::CorrectMatch);
}

// One piece of feed eaten: fireworks, a cluck, the chime; praise, or the dance at seven.
void FeedChickens_Manager::CorrectMatch() {
    score += 1;
    blocks::appNow("FeedChickens_Manager", [](MyLumenSingleton& a) { a.AddFireworks(); });
    blocks::playOver(soundfx, "SoundFx/chicken", "soundfx");
    blocks::appNow("FeedChickens_Manager", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    if (score == 7)
        blocks::appLater("WinDance", 0.6, "FeedChickens_Manager");
    else
        blocks::appNow("FeedChickens_Manager", [](MyLumenSingleton& a) { a.UserScoredAPoint(); });
}
