#pragma once
// The parental gate: a sum of two small numbers and six answers. A right answer
// opens the grown-up scene the game flow asked for; a wrong one asks a new sum.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui/widget.h"

#include <vector>

class ParentGate : public engine::Component {
  public:
    static void describe(engine::Describe<ParentGate>& d);

    engine::Ref<engine::Label> question;
    int ranNum1 = 0;
    int ranNum2 = 0;
    engine::Ref<engine::Label> correctAnswer;
    std::vector<engine::Ref<engine::Label>> wrongAnswers;
    std::vector<int> numberList;
    engine::Ref<engine::AudioSource> soundfx;

    void PopulateBoxes();
    void CorrectAnswer();
    void WrongAnswer();

    void Start() override;
};
