#pragma once
// "BreakBlocks": every block breaks after three taps and the narration names its
// colour; five broken blocks finish the game. The crack steps live here, since
// "BreakByColour" breaks its blocks the same way.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>

class BreakBlock_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<BreakBlock_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> narration;
    int score = 0;

    void HitSound();
    void ScoredAPoint(std::string id);
};

class BlockTapped : public games::GamePart {
  public:
    static void describe(engine::Describe<BlockTapped>& d);

    int tapCounter = 0;
    engine::Ref<engine::Picture> thisTexture;
    engine::Ref<BreakBlock_Manager> managerRef;
    std::string id;
    engine::Ref<engine::GameObject> particles;

    void Start() override;
    void BlockTappedButton();
};

namespace blocks {

inline constexpr const char* kStage2 = "Textures/BreakBlocks/block_stage2";
inline constexpr const char* kStage3 = "Textures/BreakBlocks/block_stage3";

// One counted tap on a breakable block: hit sound, crack stage, burst; the third tap breaks it.
template <class Block> void breakStep(Block& b) {
    b.tapCounter += 1;
    b.managerRef.with([](auto& m) { m.HitSound(); }, "managerRef");
    if (b.tapCounter == 1) {
        b.thisTexture.with([](engine::Picture& p) { p.setPicture(kStage2); }, "thisTexture");
        games::burst(b.particles, false);
    } else if (b.tapCounter == 2) {
        b.thisTexture.with([](engine::Picture& p) { p.setPicture(kStage3); }, "thisTexture");
        games::burst(b.particles, true);
    } else {
        games::burst(b.particles, true);
        b.managerRef.with([&](auto& m) { m.ScoredAPoint(b.id); }, "managerRef");
        b.engine().destroy(&b.gameObject());
    }
}

} // namespace blocks
