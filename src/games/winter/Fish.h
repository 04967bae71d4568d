#pragma once
// "Fish": the bowl shows two to six fish; the child taps their number among
// four shuffled number buttons. The right number is said, praised and danced
// by Zozez, and the buttons rest; a wrong one tries again.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <vector>

class Fish_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Fish_Manager>& d);

    std::vector<engine::Ref<engine::GameObject>> fishObjects; // inactive in the scene
    int numberOfFishInBowl = 0;
    std::vector<int> oneToTenList;
    std::vector<engine::Ref<engine::Label>> numberLabels; // label 0 carries the right number
    std::vector<engine::Ref<engine::GameObject>> numberObjects;
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;
    engine::Ref<engine::AudioSource> narration;

    void Start() override;
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();
};
