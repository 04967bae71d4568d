#pragma once
// The games whose answer is a number among four buttons: the game draws its
// number, label 0 shows it and the other labels three more from 1 to 10, and the
// buttons are shuffled over their places; a wrong button tries again. A game of
// the family keeps its own rules (what is counted, how the right answer is
// celebrated) and takes the answer buttons from here:
//
//   void Chair_Manager::Start() {
//       winningNumber = engine().random().range(1, 10);
//       drawAnswers(winningNumber);
//       RandomizeObjectPositions();
//   }
#include "engine/ui/widget.h"
#include "game_part.h"
#include "mechanics/shuffle.h"

#include <functional>
#include <string>
#include <vector>

namespace games {

class NumberAnswerGame : public GamePart {
  public:
    static constexpr size_t kAnswerButtons = 4;

    std::vector<int> oneToTenList;                              // the numbers not yet on a button
    std::vector<engine::Ref<engine::Label>> numberLabels;       // label 0 carries the right number
    std::vector<engine::Ref<engine::GameObject>> numberObjects; // the buttons, the right one first
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;

    // The five fields, in this order, under the family's names.
    template <class Game> static engine::Describe<Game>& describeAnswers(engine::Describe<Game>& d) {
        return d.field("oneToTenList", &NumberAnswerGame::oneToTenList)
            .field("numberLabels", &NumberAnswerGame::numberLabels)
            .required()
            .field("numberObjects", &NumberAnswerGame::numberObjects)
            .required()
            .field("positionsList", &NumberAnswerGame::positionsList)
            .field("newObjectPosition", &NumberAnswerGame::newObjectPosition);
    }

    void WrongAnswerPressed() { tryAgain(); }
    // The buttons over their own places: one random draw per button.
    void RandomizeObjectPositions() {
        mechanics::RandomizeObjectPositions(numberObjects, kAnswerButtons, positionsList, newObjectPosition);
    }

  protected:
    // Label 0 shows `right`; the other labels, one random draw each, three of the
    // numbers 1 to 10 without it, written by `text`.
    void drawAnswers(int right, const std::function<std::string(int)>& text = mechanics::decimal) {
        mechanics::fillNumberedAnswers(oneToTenList, 10, right, numberLabels, kAnswerButtons, text);
    }
    // Answered: the right button (or every button) takes no more taps.
    void restRightAnswer() {
        if (!numberObjects.empty())
            numberObjects[0].with([](engine::GameObject& o) { setButton(o, false); }, "numberObjects[0]");
    }
    void restAnswers() {
        for (auto& n : numberObjects)
            n.with([](engine::GameObject& o) { setButton(o, false); }, "numberObjects");
    }
};

} // namespace games
