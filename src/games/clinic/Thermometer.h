#pragma once
// The thermometer: after the start button it rises one degree a second to a
// drawn temperature, 3 to 10, and pulses; then four buttons show number words
// and the child taps the temperature reached.
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class Thermometer_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Thermometer_Manager>& d);

    int winningNumber = 0;
    int counter = 0;
    engine::Ref<engine::Picture> thermometer;
    engine::Ref<engine::AudioSource> soundfx;
    std::vector<engine::Ref<engine::Label>> numLabels;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::TweenScale> thermoTween;
    std::vector<int> oneToTenList;
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::Button> correctAnswer;

    void Start() override;
    void StartButtonPressed();
    void AddDegree();
    void StopThermoTween();
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void EndGame();
    void SetupLabels();
    void RandomizeObjectPositions();
    // The number as a word: "One" to "Nine", and "Ten" for any other value.
    static std::string ConvertNumberToString(int num);
};
