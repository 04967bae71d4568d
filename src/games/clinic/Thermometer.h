#pragma once
// The thermometer: after the start button it rises one degree a second to a
// drawn temperature, 3 to 10, and pulses; then four buttons show number words
// and the child taps the temperature reached.
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "games/shared/number_answer_game.h"

#include <string>
#include <vector>

// The answer labels and buttons are the scene's "numLabels" and "buttons".
class Thermometer_Manager : public games::NumberAnswerGame {
  public:
    static void describe(engine::Describe<Thermometer_Manager>& d);

    int winningNumber = 0;
    int counter = 0;
    engine::Ref<engine::Picture> thermometer;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::TweenScale> thermoTween;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::Button> correctAnswer;

    void Start() override;
    void StartButtonPressed();
    void AddDegree();
    void StopThermoTween();
    void CorrectAnswerPressed();
    void EndGame();
    void SetupLabels();
    // The number as a word: "One" to "Nine", and "Ten" for any other value.
    static std::string ConvertNumberToString(int num);
};
