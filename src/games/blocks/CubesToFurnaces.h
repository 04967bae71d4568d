#pragma once
// "CubesToFurnaces": coloured cubes go into the furnace of their colour, and each
// colour is named when a cube is picked up; seven cubes in finish the game.
#include "app_feedback.h"

#include <string>

class CubeFurnace_Manager : public engine::Component {
  public:
    static void describe(engine::Describe<CubeFurnace_Manager>& d);

    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CorrectMatch();
    void AudioWhenDragged(std::string id);
};
