#pragma once
// "FixAnimals": the heads and bodies of a dog and a cow go back together. An
// animal makes its sound on the drop that completes it; four parts finish the game.
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class FixAnimals : public games::GamePart {
  public:
    static void describe(engine::Describe<FixAnimals>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;
    bool cowBody = false;
    bool cowHead = false;
    bool dogBody = false;
    bool dogHead = false;
    // The ids of the parts the flags stand for, in the order dogHead, dogBody,
    // cowHead, cowBody: the scene names its parts. Any other id sets no flag.
    std::vector<std::string> partIds;

    void CorrectMatch(std::string id);
    void HitSound();
};
