#pragma once
// The waiting room: a drawn number (1 to 9) of children sit on the chairs; the
// child taps their number among four shuffled number buttons. The right one
// completes the game at once.
#include "games/shared/number_answer_game.h"

#include <vector>

class Chair_Manager : public games::NumberAnswerGame {
  public:
    static void describe(engine::Describe<Chair_Manager>& d);

    int winningNumber = 0;
    std::vector<engine::Ref<engine::GameObject>> kids;

    void Start() override;
    void CorrectAnswerPressed();
};
