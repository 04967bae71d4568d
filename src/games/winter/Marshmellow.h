#pragma once
// "Marshmallows": the message asks for 3 to 7 marshmallows. Each marshmallow
// dropped on the stick over the fire stays where it was put, with fireworks,
// the chime and praise a moment later; the one that reaches the number brings
// Zozez's dance and puts the fire out. Marshmallows added after that are still
// praised and end nothing more.
#include "engine/ui/widget.h"
#include "games/shared/counted_instruction.h"
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class Marshmellow_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Marshmellow_Manager>& d);

    int score = 0;
    int requiredMarshmellows = 0;
    engine::Ref<engine::Label> gameMesage;
    engine::Ref<engine::GameObject> fire; // the flames, out at the end

    void Start() override;
    void CheckScore();
    void StopFire();
    void EndGame();
};

// A marshmallow: on the stick it tells the controller and stays put, locked.
class Drag_Marshmellow : public mechanics::FixedTargetDrag<Surface_Cookie> {
  public:
    static void describe(engine::Describe<Drag_Marshmellow>& d) {
        mechanics::describeFixedTarget(d).field("marshmellowRef", &Drag_Marshmellow::marshmellowRef);
    }
    engine::Ref<Marshmellow_Manager> marshmellowRef;

    Drag_Marshmellow() : FixedTargetDrag(mechanics::LeftWhereDropped{}) {}

  protected:
    void callController() override {
        mechanics::call(marshmellowRef, &Marshmellow_Manager::CheckScore, "marshmellowRef");
    }
};

class Marshmellow_Instruction
    : public games::CountedInstruction<Marshmellow_Manager, &Marshmellow_Manager::requiredMarshmellows> {
  public:
    Marshmellow_Instruction()
        : CountedInstruction("Lines/UserMessages/Marshmallows_1", "Lines/UserMessages/Marshmallows_2") {}
};
