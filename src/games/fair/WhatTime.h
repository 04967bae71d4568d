#pragma once
// "WhatTime": the clock shows a whole hour from one to eleven; three boxes read
// hour phrases, the right one and two different wrong ones, in shuffled places.
// The right phrase is praised and finishes the game at once; a wrong one gets
// the try-again line.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class WhatTime : public games::GamePart {
  public:
    static void describe(engine::Describe<WhatTime>& d);

    int winningTime = 0;
    engine::Ref<engine::Picture> clock;
    std::vector<engine::Ref<engine::Label>> numberLabels; // label 0 carries the right phrase
    std::vector<engine::Ref<engine::GameObject>> choiceBoxes;
    std::vector<int> oneToElevenList;
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;

    void Start() override;

    // Box 0 calls CorrectAnswer, the other two WrongAnswer.
    void CorrectAnswer();
    void WrongAnswer();

    static std::string ConvertNumberToTime(int num);
    void RandomizeObjectPositions();
};
