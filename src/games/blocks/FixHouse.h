#pragma once
// "FixHouse": the missing parts of a house go back in their places; six parts
// in place finish the game.
#include "app_feedback.h"

#include <string>

class FixHouse_Manager : public engine::Component {
  public:
    static void describe(engine::Describe<FixHouse_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CorrectMatch();
};
