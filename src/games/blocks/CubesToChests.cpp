#include "CubesToChests.h"

void CubesToChests::describe(engine::Describe<CubesToChests>& d) {
    d.field("narration", &CubesToChests::narration)
        .field("soundfx", &CubesToChests::soundfx)
        .field("score", &CubesToChests::score)
        .op("CorrectMatch", &CubesToChests::CorrectMatch)
        .op("AudioWhenDragged", &CubesToChests::AudioWhenDragged);
}

// A cube in place: fireworks, the drop sound, the chime; praise, or the dance at 5.
void CubesToChests::CorrectMatch() {
    score += 1;
    blocks::appNow("CubesToChests", [](MyLumenSingleton& a) { a.AddFireworks(); });
    blocks::play(soundfx, "soundfx");
    blocks::appNow("CubesToChests", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    if (score == 5)
        blocks::appLater("WinDance", 0.5, "CubesToChests");
    else
        blocks::appNow("CubesToChests", [](MyLumenSingleton& a) { a.UserScoredAPoint(); });
}

// Names the cube's colour in the child's hand, over whatever is being said.
void CubesToChests::AudioWhenDragged(std::string id) {
    blocks::playOver(narration, "Lines/Colors/" + id, "narration");
}
