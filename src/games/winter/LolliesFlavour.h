#pragma once
// "Lollies": four lollies, a star, a rocket, a heart and a face, each of one
// flavour colour. The child takes a colour with a brush and taps the lolly of
// that colour, which turns coloured; any other lolly gets a try-again. A
// coloured lolly is done and takes no more taps: four coloured lollies start
// Zozez's dance.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>

class LolliesFlavour_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<LolliesFlavour_Manager>& d);

    std::string activeColor;
    engine::Ref<engine::Picture> displayColorTex;
    engine::Ref<engine::Picture> star;
    engine::Ref<engine::Picture> rocket;
    engine::Ref<engine::Picture> heart;
    engine::Ref<engine::Picture> face;
    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void Start() override { activeColor = "red"; }
    void RedBrushPressed() { brush("red"); }
    void BlueBrushPressed() { brush("blue"); }
    void GreenBrushPressed() { brush("green"); }
    void YellowBrushPressed() { brush("yellow"); }
    void StarPressed() { lolly("yellow", star, "Textures/Lollies/star_color"); }
    void RocketPressed() { lolly("blue", rocket, "Textures/Lollies/rocket_color"); }
    void HeartPressed() { lolly("red", heart, "Textures/Lollies/heart_color"); }
    void FacePressed() { lolly("green", face, "Textures/Lollies/face_color"); }
    void CheckScore();
    void EndGame();

  private:
    void brush(const std::string& color);
    void lolly(const std::string& color, engine::Ref<engine::Picture>& tex, const std::string& colored);
};
