#include "ShapeBoard.h"

void ShapeBoard_Manager::describe(engine::Describe<ShapeBoard_Manager>& d) {
    d.field("narration", &ShapeBoard_Manager::narration)
        .field("soundfx", &ShapeBoard_Manager::soundfx)
        .field("score", &ShapeBoard_Manager::score)
        .op("CorrectMatch", &ShapeBoard_Manager::CorrectMatch)
        .op("AudioWhenDragged", &ShapeBoard_Manager::AudioWhenDragged);
}

// A shape in place: fireworks, the drop sound, the chime; praise, or the dance at 7.
void ShapeBoard_Manager::CorrectMatch() {
    score += 1;
    blocks::appNow("ShapeBoard_Manager", [](MyLumenSingleton& a) { a.AddFireworks(); });
    blocks::play(soundfx, "soundfx");
    blocks::appNow("ShapeBoard_Manager", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    if (score == 7)
        blocks::appLater("WinDance", 0.5, "ShapeBoard_Manager");
    else
        blocks::appNow("ShapeBoard_Manager", [](MyLumenSingleton& a) { a.UserScoredAPoint(); });
}

// Names the shape in the child's hand, over whatever is being said.
void ShapeBoard_Manager::AudioWhenDragged(std::string id) {
    blocks::playOver(narration, "Lines/Misc/" + id, "narration");
}
