#include "FixHouse.h"

void FixHouse_Manager::describe(engine::Describe<FixHouse_Manager>& d) {
    d.field("soundfx", &FixHouse_Manager::soundfx)
        .field("score", &FixHouse_Manager::score)
        .op("CorrectMatch", &FixHouse_Manager::CorrectMatch);
}

// A part of the house in place: fireworks, the drop sound, the chime; praise, or the dance at 6.
void FixHouse_Manager::CorrectMatch() {
    score += 1;
    blocks::appNow("FixHouse_Manager", [](MyLumenSingleton& a) { a.AddFireworks(); });
    blocks::play(soundfx, "soundfx");
    blocks::appNow("FixHouse_Manager", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    if (score == 6)
        blocks::appLater("WinDance", 0.5, "FixHouse_Manager");
    else
        blocks::appNow("FixHouse_Manager", [](MyLumenSingleton& a) { a.UserScoredAPoint(); });
}
