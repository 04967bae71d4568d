#pragma once
// The dizzy patient: seven stars circle the patient's head; the message asks
// for a drawn number of stars (3 to 7) and the child taps that many away. Each
// tap praises; the one that reaches the number completes the game at once.
#include "engine/ui/widget.h"
#include "games/shared/counted_instruction.h"
#include "games/shared/game_part.h"

#include <vector>

class DizzyStars : public games::GamePart {
  public:
    static void describe(engine::Describe<DizzyStars>& d);

    int winningNumber = 0;
    engine::Ref<engine::Label> gameMessage;
    std::vector<engine::Ref<engine::GameObject>> stars;
    int score = 0;
    engine::Ref<engine::AudioSource> soundfx;

    void Start() override;
    void Star_1() { tapStar(1); }
    void Star_2() { tapStar(2); }
    void Star_3() { tapStar(3); }
    void Star_4() { tapStar(4); }
    void Star_5() { tapStar(5); }
    void Star_6() { tapStar(6); }
    void Star_7() { tapStar(7); }
    void CheckScore();

  private:
    void tapStar(int k);
};

// Says the task aloud: "tap", the number the game drew, "stars". The children
// who play cannot read the message, so the number has to be heard.
class DizzyStars_Instruction : public games::CountedInstruction<DizzyStars, &DizzyStars::winningNumber> {
  public:
    static void describe(engine::Describe<DizzyStars_Instruction>& d) { CountedInstruction::describe(d); }
    DizzyStars_Instruction()
        : CountedInstruction("Lines/UserMessages/DizzyStars_1", "Lines/UserMessages/DizzyStars_2") {}
};
