#pragma once
// Sweets: the patient asks for a drawn number of sweets, 3 to 10. Every sweet
// fed counts on the label and gets one of three eating lines at random; the
// one that reaches the number makes the patient happy and jump, and the game
// completes 2 s later. Sweets past the number still count and speak.
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/counted_instruction.h"
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class FeedSweet_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<FeedSweet_Manager>& d);

    int winningNumber = 0;
    int score = 0;
    engine::Ref<engine::Label> gameMessage;
    engine::Ref<engine::Picture> kidTexture;
    engine::Ref<engine::TweenPosition> jump;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::Label> scoreLabel;

    void Start() override;
    void CheckScore();
    void EndGame();
};

// The patient's mouth.
class Surface_Sweets : public engine::Component {};

class Drag_Sweets : public mechanics::FixedTargetDrag<Surface_Sweets> {
  public:
    static void describe(engine::Describe<Drag_Sweets>& d);
    engine::Ref<FeedSweet_Manager> feedSweetRef;
    Drag_Sweets() : FixedTargetDrag(mechanics::ConsumedByEngineDestroy{}) {}

  protected:
    void callController() override;
};

// Says the task aloud: "feed the patient", the number drawn, "sweets". The
// children who play cannot read the message, so the number has to be heard.
class FeedSweet_Instruction
    : public games::CountedInstruction<FeedSweet_Manager, &FeedSweet_Manager::winningNumber> {
  public:
    static void describe(engine::Describe<FeedSweet_Instruction>& d) { CountedInstruction::describe(d); }
    FeedSweet_Instruction()
        : CountedInstruction("Lines/UserMessages/FeedSweets_1", "Lines/UserMessages/FeedSweets_2") {}
};
