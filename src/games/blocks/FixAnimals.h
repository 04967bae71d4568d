#pragma once
// "FixAnimals": the heads and bodies of a dog and a cow go back together. An
// animal makes its sound on the drop that completes it; four parts finish the game.
#include "games/shared/game_part.h"

#include <string>

class FixAnimals : public games::GamePart {
  public:
    static void describe(engine::Describe<FixAnimals>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;
    bool cowBody = false;
    bool cowHead = false;
    bool dogBody = false;
    bool dogHead = false;

    void CorrectMatch(std::string id);
    void HitSound();
};
