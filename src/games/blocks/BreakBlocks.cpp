#include "BreakBlocks.h"

void BreakBlock_Manager::describe(engine::Describe<BreakBlock_Manager>& d) {
    d.field("soundfx", &BreakBlock_Manager::soundfx)
        .field("narration", &BreakBlock_Manager::narration)
        .field("score", &BreakBlock_Manager::score)
        .op("HitSound", &BreakBlock_Manager::HitSound)
        .op("ScoredAPoint", &BreakBlock_Manager::ScoredAPoint);
}

void BreakBlock_Manager::HitSound() { blocks::play(soundfx, "soundfx"); }

// A block has broken: name its colour, chime, and praise it, or dance at the fifth.
void BreakBlock_Manager::ScoredAPoint(std::string id) {
    score += 1;
    blocks::playOver(narration, "Lines/Colors/" + id, "narration");
    blocks::appNow("BreakBlock_Manager", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    if (score == 5)
        blocks::appLater("WinDance", 0.5, "BreakBlock_Manager");
    else
        blocks::appLater("UserScoredAPoint", 0.5, "BreakBlock_Manager");
}

void BlockTapped::describe(engine::Describe<BlockTapped>& d) {
    d.field("tapCounter", &BlockTapped::tapCounter)
        .field("thisTexture", &BlockTapped::thisTexture)
        .field("managerRef", &BlockTapped::managerRef)
        .field("id", &BlockTapped::id)
        .field("particles", &BlockTapped::particles)
        .op("BlockTappedButton", &BlockTapped::BlockTappedButton);
}

void BlockTapped::Start() {
    thisTexture = gameObject().getComponent<engine::Picture>();
    managerRef = mechanics::sceneController<BreakBlock_Manager>("BlockTapped");
}

void BlockTapped::BlockTappedButton() { blocks::breakStep(*this); }
