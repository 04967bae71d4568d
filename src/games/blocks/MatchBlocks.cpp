/*
 * Pairs tapped blocks by comparing their ids. A tap enters at MatchBlock_Block::BlockPressed,
 * which hands its object and id to the scene's MatchBlocks_Manager; the first tap is stored and
 * the second triggers the comparison. A match and a miss both bring selectedBlocks back to 0, so
 * the next tap starts a new pair.
 */
#include "MatchBlocks.h"

#include "engine/ui/animator.h"

namespace {
// The wobble of a selected block.
void wobble(engine::GameObject& block, bool on) {
    if (auto* a = block.getComponent<engine::Animator>()) a->setEnabled(on);
}
} // namespace

void MatchBlocks_Manager::describe(engine::Describe<MatchBlocks_Manager>& d) {
    d.field("selectedBlocks", &MatchBlocks_Manager::selectedBlocks)
        .field("selectedBlock1", &MatchBlocks_Manager::selectedBlock1)
        .field("selectedBlock2", &MatchBlocks_Manager::selectedBlock2)
        .field("id1", &MatchBlocks_Manager::id1)
        .field("id2", &MatchBlocks_Manager::id2)
        .field("finger1Pos", &MatchBlocks_Manager::finger1Pos)
        .field("finger2Pos", &MatchBlocks_Manager::finger2Pos)
        .field("score", &MatchBlocks_Manager::score)
        .field("soundfx", &MatchBlocks_Manager::soundfx)
        .op("CheckForMatch", &MatchBlocks_Manager::CheckForMatch)
        .op("ResetBlocks", &MatchBlocks_Manager::ResetBlocks);
}

void MatchBlocks_Manager::BlockInput(engine::GameObject* block, const std::string& id) {
    if (!block) return;
    selectedBlocks += 1;
    sound(soundfx);
    if (selectedBlocks == 1) {
        wobble(*block, true);
        // The button goes off at the first tap so that the same block cannot be tapped again and
        // matched with itself.
        games::setButton(*block, false);
        selectedBlock1 = block;
        id1 = id;
        finger1Pos = touchPoint();
    } else if (selectedBlocks == 2) {
        games::setButton(*block, false);
        selectedBlock2 = block;
        id2 = id;
        finger2Pos = touchPoint();
        CheckForMatch();
    }
}

// Same kind: fireworks at both touch points, both blocks gone, the dance at the eighth pair.
void MatchBlocks_Manager::CheckForMatch() {
    if (id1 == id2) {
        fireworksAt(finger1Pos);
        fireworksAt(finger2Pos);
        chime();
        // The id passed to BlockInput can be the string inside the second block, so nothing may
        // read it once that block is destroyed; id1 and id2 are the manager's own copies.
        if (auto* b = selectedBlock1.get()) engine().destroyNow(b);
        if (auto* b = selectedBlock2.get()) engine().destroyNow(b);
        selectedBlocks = 0;
        score += 1;
        if (score == 8) dance();
    } else {
        tryAgain();
        ResetBlocks();
    }
}

// Both blocks upright and tappable again.
void MatchBlocks_Manager::ResetBlocks() {
    for (auto* ref : {&selectedBlock1, &selectedBlock2})
        if (engine::GameObject* b = ref->get()) {
            wobble(*b, false);
            games::setButton(*b, true);
            // Switching the animator off can leave a block tilted in mid-wobble, so the rotation
            // is set back by hand.
            b->localRotation = {0, 0, 0};
        }
    selectedBlocks = 0;
}

void MatchBlock_Block::describe(engine::Describe<MatchBlock_Block>& d) {
    d.field("id", &MatchBlock_Block::id).op("BlockPressed", &MatchBlock_Block::BlockPressed);
}

void MatchBlock_Block::BlockPressed() {
    // A matching second tap destroys this block during the call, so nothing may use the component
    // afterwards.
    if (auto* m = sceneController<MatchBlocks_Manager>()) m->BlockInput(&gameObject(), id);
}
