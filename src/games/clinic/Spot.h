#pragma once
// The spots: a boy is covered with coloured spots. The child picks a dropper
// from the row and taps a spot of its colour, which goes away; the eleventh
// spot gone makes the boy happy, he jumps, and the game ends at once.
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>

class Spot_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Spot_Manager>& d);

    std::string activeColor = "red";
    int score = 0;
    engine::Ref<engine::GameObject> redSpray, blueSpray, yellowSpray, greenSpray;
    engine::Ref<engine::Picture> kid;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::TweenPosition> jump;

    void Start() override;
    void Red_Spray_Pressed();
    void Green_Spray_Pressed();
    void Yellow_Spray_Pressed();
    void Blue_Spray_Pressed();
    void ResetSprayPositions();
    void CheckScore();

  private:
    void choose(const char* colour, engine::Ref<engine::GameObject>& spray, float x);
};

// One spot on the boy: a button whose tap calls SpotPressed.
class SpotObject : public games::GamePart {
  public:
    static void describe(engine::Describe<SpotObject>& d);

    engine::Ref<Spot_Manager> spotRef;
    std::string thisColor;

    void SpotPressed();
};
