#pragma once
// "CubesToChests": coloured cubes go into the chest of their colour, and each
// colour is named when a cube is picked up; five cubes in finish the game, however
// many the scene holds.
#include "app_feedback.h"

#include <string>

class CubesToChests : public engine::Component {
  public:
    static void describe(engine::Describe<CubesToChests>& d);

    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CorrectMatch();
    void AudioWhenDragged(std::string id);
};
