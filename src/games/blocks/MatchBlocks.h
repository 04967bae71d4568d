#pragma once
// "MatchBlocks": tap two blocks of the same kind and they vanish in fireworks at
// both touch points; a wrong pair is released. Eight pairs finish the game.
#include "games/shared/game_part.h"

class MatchBlocks_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<MatchBlocks_Manager>& d);

    int selectedBlocks = 0;
    engine::Ref<engine::GameObject> selectedBlock1;
    engine::Ref<engine::GameObject> selectedBlock2;
    std::string id1;
    std::string id2;
    engine::Vec3 finger1Pos{};
    engine::Vec3 finger2Pos{};
    int score = 0;
    engine::Ref<engine::AudioSource> soundfx;

    void BlockInput(engine::GameObject* block, const std::string& id);
    void CheckForMatch();
    void ResetBlocks();

  private:
};

class MatchBlock_Block : public games::GamePart {
  public:
    static void describe(engine::Describe<MatchBlock_Block>& d);

    std::string id;

    void BlockPressed();
};
