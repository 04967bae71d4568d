#pragma once
// "GridCopy": nine coloured cells to copy with blocks from a tray of five slots.
// Each correct drop frees its slot, and a block of a colour not yet offered fills
// it while colours remain; the ninth drop finishes the game.
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class CopyGrid_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<CopyGrid_Manager>& d);

    std::vector<std::string> blockColors;
    engine::Ref<engine::AudioSource> soundfx;
    bool slot1 = false;
    bool slot2 = false;
    bool slot3 = false;
    bool slot4 = false;
    bool slot5 = false;
    int score = 0;

    void Start() override;
    void CreateABlock(int blocksToGenerate);
    void CorrectMatch(engine::GameObject* gameObjectRef);
};

// The tray slot a block was put in, so its drop can free it.
class SlotID : public games::GamePart {
  public:
    static void describe(engine::Describe<SlotID>& d);

    int slot = 0;
};
