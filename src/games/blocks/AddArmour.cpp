#include "AddArmour.h"

void AddArmour_Manager::describe(engine::Describe<AddArmour_Manager>& d) {
    d.field("soundfx", &AddArmour_Manager::soundfx)
        .field("score", &AddArmour_Manager::score)
        .op("CorrectMatch", &AddArmour_Manager::CorrectMatch);
}

// A piece of armour in place: fireworks, the drop sound, the chime; praise, or the dance at 4.
void AddArmour_Manager::CorrectMatch() {
    score += 1;
    blocks::appNow("AddArmour_Manager", [](MyLumenSingleton& a) { a.AddFireworks(); });
    blocks::play(soundfx, "soundfx");
    blocks::appNow("AddArmour_Manager", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    if (score == 4)
        blocks::appLater("WinDance", 0.5, "AddArmour_Manager");
    else
        blocks::appNow("AddArmour_Manager", [](MyLumenSingleton& a) { a.UserScoredAPoint(); });
}
