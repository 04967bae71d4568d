#pragma once
// "MakeDrink": the message asks for 2 to 10 ice cubes. Each cube dropped into
// the glass is gone into the drink, counted on the label, with the cube's
// sound, fireworks, the chime a moment later and then praise; the cube that
// reaches the number brings the dance. Cubes added after that are still
// counted and praised and end nothing more.
#include "engine/ui/widget.h"
#include "games/shared/counted_instruction.h"
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class MakeDrink_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<MakeDrink_Manager>& d);

    int score = 0;
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> gameMessage;
    int requiredIce = 0;
    engine::Ref<engine::AudioSource> soundfx;

    void Start() override;
    void CheckScore();
    void EndGame();
};

// An ice cube: in the glass it tells the controller and melts into the drink.
class Drag_iceCube : public mechanics::FixedTargetDrag<Surface_Cookie> {
  public:
    static void describe(engine::Describe<Drag_iceCube>& d) {
        mechanics::describeFixedTarget(d).field("makeDrinkRef", &Drag_iceCube::makeDrinkRef);
    }
    engine::Ref<MakeDrink_Manager> makeDrinkRef;

    Drag_iceCube() : FixedTargetDrag(mechanics::ConsumedByToolkitDestroy{}) {}

  protected:
    void callController() override {
        mechanics::call(makeDrinkRef, &MakeDrink_Manager::CheckScore, "makeDrinkRef");
    }
};

class MakeDrink_Instruction
    : public games::CountedInstruction<MakeDrink_Manager, &MakeDrink_Manager::requiredIce> {
  public:
    MakeDrink_Instruction()
        : CountedInstruction("Lines/UserMessages/MakeDrink_1", "Lines/UserMessages/MakeDrink_2") {}
};
