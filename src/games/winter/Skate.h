#pragma once
// "Skates": sixteen skates, a left and a right one in each of eight colours. The
// child taps one left and one right skate; the same colour sends up fireworks at
// both touches and takes away everything of that colour, any other pair is
// cleared with a try-again. Eight pairs start the dance.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class Skate_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Skate_Manager>& d);

    std::vector<engine::Ref<engine::Picture>> highlight; // one cell per skate, in handler order
    // The cell each skate lights, in the order of the handlers below: the
    // scene lays out the board, so it says which cell is whose.
    std::vector<int> cells;
    std::string highlightTexture;
    std::string slot1; // colour of the left skate taken; empty while none
    std::string slot2; // colour of the right skate taken; empty while none
    int itemsSelected = 0;
    engine::Vec3 fingerPos_L{};
    engine::Vec3 fingerPos_R{};
    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void Start() override;

    // The skates' buttons, each with its side, colour and entry in `cells`.
    void L_Orange() { take("orange", true, 0); }
    void R_Orange() { take("orange", false, 1); }
    void L_Red() { take("red", true, 2); }
    void R_Red() { take("red", false, 3); }
    void L_Green() { take("green", true, 4); }
    void R_Green() { take("green", false, 5); }
    void L_Violet() { take("violet", true, 6); }
    void R_Violet() { take("violet", false, 7); }
    void L_Blue() { take("blue", true, 8); }
    void R_Blue() { take("blue", false, 9); }
    void L_Pink() { take("pink", true, 10); }
    void R_Pink() { take("pink", false, 11); }
    void L_Yellow() { take("yellow", true, 12); }
    void R_Yellow() { take("yellow", false, 13); }
    void L_Brown() { take("brown", true, 14); }
    void R_Brown() { take("brown", false, 15); }

    // A slot once filled keeps its colour until the selection is cleared. Two
    // arguments, so it is not callable by name; the buttons take their colour inline.
    void FillSlot(const std::string& color, bool left);
    void CheckIfMatch();
    void RemoveGridHighlight();
    void EndGame();

  private:
    void take(const char* color, bool left, size_t skate);
    void showInCell(size_t cell, const std::string& picture);
};
