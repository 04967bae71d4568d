#pragma once
// "Balloons": five paint brushes and five white balloons. Tapping a brush takes
// its colour (red is taken at the start) and raises it out of the row; a balloon
// tapped with its own colour is painted, goes up with fireworks and a whistle and
// its colour is named; any other balloon gets the try-again line. A painted
// balloon is done and takes no more taps. Five painted balloons, then the dance.
#include "engine/ui/animator.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <set>
#include <string>
#include <vector>

class Balloon_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Balloon_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> narration;
    std::vector<engine::Vec3> startingBrushPositions; // red, blue, yellow, pink, green
    // Where the scene's brushes stand: the local y each rises to when taken
    // (red, blue, yellow, pink, green), and the one the red brush rests at.
    std::vector<float> raisedHeights;
    float redRestHeight = 0;
    engine::Ref<engine::GameObject> redBrush;
    engine::Ref<engine::GameObject> blueBrush;
    engine::Ref<engine::GameObject> yellowBrush;
    engine::Ref<engine::GameObject> greenBrush;
    engine::Ref<engine::GameObject> pinkBrush;
    // The balloons: "Igloo" in these names stands for a balloon.
    engine::Ref<engine::Picture> blueIglooTex;
    engine::Ref<engine::Picture> redIglooTex;
    engine::Ref<engine::Picture> greenIglooTex;
    engine::Ref<engine::Picture> yellowIglooTex;
    engine::Ref<engine::Picture> pinkIglooTex;
    engine::Ref<engine::Animator> greenAnimator;
    engine::Ref<engine::Animator> yellowAnimator;
    engine::Ref<engine::Animator> blueAnimator;
    engine::Ref<engine::Animator> pinkAnimator;
    engine::Ref<engine::Animator> redAnimator;
    std::string activeColor;

    void Start() override;

    // The brushes' buttons: colour, brush, entry in raisedHeights.
    void RedBrushPressed() { brushPressed("red", redBrush, 0); }
    void BlueBrushPressed() { brushPressed("blue", blueBrush, 1); }
    void GreenBrushPressed() { brushPressed("green", greenBrush, 4); }
    void YellowBrushPressed() { brushPressed("yellow", yellowBrush, 2); }
    void PinkBrushPressed() { brushPressed("pink", pinkBrush, 3); }

    // The balloons' buttons: colour, balloon, its animation.
    void RedIglooPressed() { balloonPressed("red", redIglooTex, redAnimator); }
    void BlueIglooPressed() { balloonPressed("blue", blueIglooTex, blueAnimator); }
    void GreenIglooPressed() { balloonPressed("green", greenIglooTex, greenAnimator); }
    void YellowIglooPressed() { balloonPressed("yellow", yellowIglooTex, yellowAnimator); }
    void PinkIglooPressed() { balloonPressed("pink", pinkIglooTex, pinkAnimator); }

    void CheckScore();
    void ResetBrushPositions();
    void EndGame();
    void TryAgain();
    void CorrectAnswer(); // for a scene's button; it does nothing

  private:
    void brushPressed(const std::string& colour, engine::Ref<engine::GameObject>& brush, size_t which);
    void balloonPressed(const std::string& colour, engine::Ref<engine::Picture>& balloon,
                        engine::Ref<engine::Animator>& animation);
    // The brushes in the order of startingBrushPositions and raisedHeights.
    std::vector<engine::Ref<engine::GameObject>*> brushes() {
        return {&redBrush, &blueBrush, &yellowBrush, &pinkBrush, &greenBrush};
    }
    std::set<std::string> painted_; // the colours of the balloons already painted
};
