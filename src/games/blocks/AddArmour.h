#pragma once
// "Armour_Boy" and "Armour_Girl": four pieces of armour go onto the boy or the
// girl; all four on finish the game.
#include "app_feedback.h"

#include <string>

class AddArmour_Manager : public engine::Component {
  public:
    static void describe(engine::Describe<AddArmour_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CorrectMatch();
};
