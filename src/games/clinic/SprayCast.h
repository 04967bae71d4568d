#pragma once
// The spray casts: a patient wears four white casts, two on the arms and two on
// the feet, each with a colour name written next to it. The child picks a spray
// from the row and taps a cast; a cast takes only its own colour, and once
// coloured it is done. Four coloured casts finish the game with the cure sound
// and a jump, without a dance.
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <array>
#include <string>
#include <vector>

class SprayCast_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<SprayCast_Manager>& d);
    static constexpr int kCasts = 4;

    std::vector<std::string> colorList;
    std::vector<engine::Ref<engine::Label>> colorLabels;
    std::vector<engine::Ref<engine::Picture>> colorSwatches; // beside each label, its colour shown
    std::vector<std::string> winningColors;
    std::vector<engine::Ref<engine::Picture>> cast;
    std::string activeColor = "Red";
    engine::Ref<engine::GameObject> redSpray, blueSpray, yellowSpray, greenSpray;
    int score = 0;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::TweenPosition> jump;

    void Start() override;
    void Red_Spray_Pressed();
    void Green_Spray_Pressed();
    void Yellow_Spray_Pressed();
    void Blue_Spray_Pressed();
    void ResetSprayPositions();
    void Cast_0_Pressed();
    void Cast_1_Pressed();
    void Cast_2_Pressed();
    void Cast_3_Pressed();
    void CheckScore();
    void EndGame();

  private:
    void choose(const char* colour, engine::Ref<engine::GameObject>& spray, float x);
    void spray(int k);

    // Which casts have taken their colour; each counts once.
    std::array<bool, kCasts> coloured_{};
};
