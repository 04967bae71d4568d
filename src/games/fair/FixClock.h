#pragma once
// "FixClock": the twelve numbers fell off the clock. Each tile says its number
// when it is picked up; dropped on its own place it stays there with fireworks
// and the chime, and praise, or the dance 0.5 s after the twelfth.
#include "games/shared/game_part.h"

#include <string>

class FixClock_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<FixClock_Manager>& d);

    engine::Ref<engine::AudioSource> narration;
    int score = 0;

    // A tile on its place; which tile does not matter.
    void CorrectMatch(std::string id);
    // A tile picked up: its number is said over whatever is being said.
    void AudioWhenDragged(std::string id);
};
