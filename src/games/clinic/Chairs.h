#pragma once
// The waiting room: a drawn number (1 to 9) of children sit on the chairs; the
// child taps their number among four shuffled number buttons. The right one
// completes the game at once.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <vector>

class Chair_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Chair_Manager>& d);

    int winningNumber = 0;
    std::vector<engine::Ref<engine::GameObject>> kids;
    std::vector<int> oneToTenList;
    std::vector<engine::Ref<engine::Label>> numberLabels;
    std::vector<engine::Ref<engine::GameObject>> numberObjects;
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;

    void Start() override;
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();
};
