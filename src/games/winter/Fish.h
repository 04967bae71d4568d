#pragma once
// "Fish": the bowl shows two to six fish; the child taps their number among
// four shuffled number buttons. The right number is said, praised and danced
// by Zozez, and the buttons rest; a wrong one tries again.
#include "games/shared/number_answer_game.h"

#include <vector>

class Fish_Manager : public games::NumberAnswerGame {
  public:
    static void describe(engine::Describe<Fish_Manager>& d);

    std::vector<engine::Ref<engine::GameObject>> fishObjects; // inactive in the scene
    int numberOfFishInBowl = 0;
    engine::Ref<engine::AudioSource> narration;

    void Start() override;
    void CorrectAnswerPressed();
};
