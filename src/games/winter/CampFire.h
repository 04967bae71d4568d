#pragma once
// "CampFire": on a winter night the message asks for 2 to 6 logs. Each log
// dropped on the fire is gone into it, counted on the label, with the fire's
// sound, fireworks, the chime at once and praise a moment later; the log that
// reaches the number lets the fire die down and brings Zozez's dance. Logs
// added after that are still counted and praised and end nothing more.
#include "engine/ui/widget.h"
#include "games/shared/counted_instruction.h"
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class CampFire_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<CampFire_Manager>& d);

    int score = 0;
    engine::Ref<engine::Label> scoreText;
    int logsRequired = 0;
    engine::Ref<engine::AudioSource> soundFx;
    engine::Ref<engine::Label> userMessage;
    engine::Ref<engine::GameObject> fire; // the flames, out at the end

    void Start() override;
    void CorrectMatch();
    void StopFire();
};

// A log: on the fire it tells the controller and burns away.
class DragFireLog : public mechanics::FixedTargetDrag<Surface_Cookie> {
  public:
    static void describe(engine::Describe<DragFireLog>& d) {
        mechanics::describeFixedTarget(d).field("campManagerRef", &DragFireLog::campManagerRef);
    }
    engine::Ref<CampFire_Manager> campManagerRef;

    DragFireLog() : FixedTargetDrag(mechanics::ConsumedByToolkitDestroy{}) {}

  protected:
    void callController() override {
        mechanics::call(campManagerRef, &CampFire_Manager::CorrectMatch, "campManagerRef");
    }
};

class CampFire_Instruction
    : public games::CountedInstruction<CampFire_Manager, &CampFire_Manager::logsRequired> {
  public:
    CampFire_Instruction()
        : CountedInstruction("Lines/UserMessages/CampFire_1", "Lines/UserMessages/CampFire_2") {}
};
