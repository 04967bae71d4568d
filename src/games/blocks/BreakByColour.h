#pragma once
// "BreakByColour": one of five colours is drawn and spoken; only blocks of that
// colour break, any other is a wrong answer. Three broken blocks finish the game.
#include "BreakBlocks.h"

class BreakByColor_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<BreakByColor_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> narration;
    int score = 0;
    std::string winningColour;
    engine::Ref<engine::Label> gameMessage;
    engine::Ref<engine::Picture> swatch; // the colour, shown

    void Start() override;
    void HitSound();
    void ScoredAPoint(std::string id);
    void PlayGameMessage();
};

class BlockTapColor : public games::GamePart {
  public:
    static void describe(engine::Describe<BlockTapColor>& d);

    int tapCounter = 0;
    engine::Ref<engine::Picture> thisTexture;
    engine::Ref<BreakByColor_Manager> managerRef;
    std::string id;
    engine::Ref<engine::GameObject> particles;

    void Start() override;
    void BlockTappedButton();
};
