#pragma once
// "ShapeBoard": shapes go into their holes on a board, and each is named when it
// is picked up; seven shapes in place finish the game.
#include "app_feedback.h"

#include <string>

class ShapeBoard_Manager : public engine::Component {
  public:
    static void describe(engine::Describe<ShapeBoard_Manager>& d);

    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CorrectMatch();
    void AudioWhenDragged(std::string id);
};
