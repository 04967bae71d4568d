#include "CubesToFurnaces.h"

void CubeFurnace_Manager::describe(engine::Describe<CubeFurnace_Manager>& d) {
    d.field("narration", &CubeFurnace_Manager::narration)
        .field("soundfx", &CubeFurnace_Manager::soundfx)
        .field("score", &CubeFurnace_Manager::score)
        .op("CorrectMatch", &CubeFurnace_Manager::CorrectMatch)
        .op("AudioWhenDragged", &CubeFurnace_Manager::AudioWhenDragged);
}

// A cube in place: fireworks, the drop sound, the chime; praise, or the dance at 7.
void CubeFurnace_Manager::CorrectMatch() {
    score += 1;
    blocks::appNow("CubeFurnace_Manager", [](MyLumenSingleton& a) { a.AddFireworks(); });
    blocks::play(soundfx, "soundfx");
    blocks::appNow("CubeFurnace_Manager", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    if (score == 7)
        blocks::appLater("WinDance", 0.5, "CubeFurnace_Manager");
    else
        blocks::appNow("CubeFurnace_Manager", [](MyLumenSingleton& a) { a.UserScoredAPoint(); });
}

// Names the cube's colour in the child's hand, over whatever is being said.
void CubeFurnace_Manager::AudioWhenDragged(std::string id) {
    blocks::playOver(narration, "Lines/Colors/" + id, "narration");
}
