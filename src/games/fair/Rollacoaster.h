#pragma once
// "RollacoasterKids": a car of 4 to 10 children rides in; on the car's start
// button the children pop up one by one, every 2 s, each with fireworks, the
// chime and the spoken count. The child taps the number of children among four
// number buttons; the right one brings the dance and ends the count.
#include "core/small_behaviours.h"
#include "engine/ui/tween.h"
#include "games/shared/number_answer_game.h"

#include <vector>

class Rollacoaster_Manager : public games::NumberAnswerGame {
  public:
    static void describe(engine::Describe<Rollacoaster_Manager>& d);

    engine::Ref<engine::AudioSource> narration;
    int currentNumber = 0;
    int winningNumber = 0;
    bool gameWin = false;
    engine::Ref<engine::GameObject> rootParent; // the car goes under it

    // At creation, so the car and its fireworks points exist when their own components start.
    void Awake() override;
    // The answer buttons keep their places.
    void CorrectAnswerPressed();
    void Narration();
};

// On the car: counts its children aloud from the start button on.
class Custom_ShowNumberBoxes : public games::GamePart {
  public:
    static void describe(engine::Describe<Custom_ShowNumberBoxes>& d);

    std::vector<engine::Ref<engine::GameObject>> objectsToCount;
    engine::Ref<Rollacoaster_Manager> rollacoasterRef;
    engine::Ref<Rollacoaster_Particles> particleRef;
    engine::Ref<engine::TweenScale> startButtonTween;

    void Start() override;
    // Starts the count afresh, from the first child.
    void StartButtonPressed();
    void CallScaleTeeth();

  private:
    engine::Sequence ScaleTeeth();
    void showChild(size_t i);
};
