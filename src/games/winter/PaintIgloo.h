#pragma once
// "PaintIgloo": four igloos, red, blue, green and yellow, stand in shuffled
// places, drawn bigger in front and smaller behind. The child takes a paint with
// a brush and taps the igloo of that colour, which turns painted; any other
// igloo gets a try-again. Four painted igloos start Zozez's dance.
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class PaintIgloo_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<PaintIgloo_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> soundfx;
    std::vector<engine::Ref<engine::GameObject>> igloos;
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;
    // The igloos' places before the shuffle; a place decides the scale of the igloo that lands on it.
    std::vector<engine::Vec3> positionsToSetScale;
    engine::Ref<engine::Picture> blueIglooTex;
    engine::Ref<engine::Picture> redIglooTex;
    engine::Ref<engine::Picture> greenIglooTex;
    engine::Ref<engine::Picture> yellowIglooTex;
    engine::Ref<engine::Button> blue;
    engine::Ref<engine::Button> red;
    engine::Ref<engine::Button> green;
    engine::Ref<engine::Button> yellow;
    engine::Ref<engine::Picture> displayColorTex;
    std::string activeColor;

    void Start() override;
    void RedBrushPressed() { brush("red"); }
    void BlueBrushPressed() { brush("blue"); }
    void GreenBrushPressed() { brush("green"); }
    void YellowBrushPressed() { brush("yellow"); }
    void RedIglooPressed() { igloo("red", redIglooTex, red); }
    void BlueIglooPressed() { igloo("blue", blueIglooTex, blue); }
    void GreenIglooPressed() { igloo("green", greenIglooTex, green); }
    void YellowIglooPressed() { igloo("yellow", yellowIglooTex, yellow); }
    void CheckScore();
    void RandomizeObjectPositions();
    void EndGame();
    // For scene bindings; the game's own flow does not use them.
    void TryAgain();
    void CorrectAnswer();

  private:
    void brush(const std::string& color);
    void igloo(const std::string& color, engine::Ref<engine::Picture>& tex,
               engine::Ref<engine::Button>& button);
};
