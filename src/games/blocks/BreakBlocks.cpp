/*
 * Runs a game of cracking blocks. A tap enters through BlockTapped, which passes itself to the
 * shared breakStep; that calls HitSound on the manager each time and ScoredAPoint on the breaking
 * tap, before destroying the block.
 */
#include "BreakBlocks.h"

void BreakBlock_Manager::describe(engine::Describe<BreakBlock_Manager>& d) {
    d.field("soundfx", &BreakBlock_Manager::soundfx)
        .field("narration", &BreakBlock_Manager::narration)
        .field("score", &BreakBlock_Manager::score)
        .op("HitSound", &BreakBlock_Manager::HitSound)
        .op("ScoredAPoint", &BreakBlock_Manager::ScoredAPoint);
}

void BreakBlock_Manager::HitSound() {
    sound(soundfx);
}

// A block has broken: name its colour, chime, and praise it, or dance at the fifth.
void BreakBlock_Manager::ScoredAPoint(std::string id) {
    score += 1;
    sayOver(narration, "Lines/Colors/" + id);
    chime();
    // Only an exact 5 asks for the dance; a sixth block would get praise again.
    if (score == 5)
        danceIn(0.5);
    else
        praiseIn(0.5);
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
    managerRef = sceneController<BreakBlock_Manager>();
}

void BlockTapped::BlockTappedButton() {
    // Taps 1 and 2 change the picture; tap 3 scores with this block's id.
    blocks::breakStep(*this);
}
