#pragma once
// The droppers: four coloured droppers hang above four patients. The child
// picks a dropper and taps the tongue of the patient of that colour, who turns
// happy and jumps; four treated patients finish the game, without a dance.
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>

class Dropper_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Dropper_Manager>& d);

    std::string activeColor = "red";
    engine::Ref<engine::GameObject> redSpray, blueSpray, yellowSpray, greenSpray;
    engine::Ref<engine::Button> redTounges, blueTounges, greenTounges, yellowTounges;
    engine::Ref<engine::Picture> redBookTexture, greenBookTexture, blueBookTexure, yellowBookTexture;
    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;
    engine::Ref<engine::TweenPosition> blueTween, yellowTween, redTween, greenTween;

    void Start() override;
    void Red_Spray_Pressed();
    void Green_Spray_Pressed();
    void Yellow_Spray_Pressed();
    void Blue_Spray_Pressed();
    void ResetSprayPositions();
    void Girl_SolidBlueTop();
    void Boy();
    void Girl_BlueAndYellowTop();
    void Girl_OrangeTop();
    void CheckScore();
    void RedTweenStop();
    void GreenTweenStop();
    void YellowTweenStop();
    void BlueTweenStop();
    void EndGame();

  private:
    void choose(const char* colour, engine::Ref<engine::GameObject>& spray, float x);
    void treat(const char* needed, engine::Ref<engine::Button>& tongue, engine::Ref<engine::Picture>& picture,
               const char* happy, engine::Ref<engine::TweenPosition>& jump, const char* stopCall);
    static void stop(engine::Ref<engine::TweenPosition>& jump);
};
