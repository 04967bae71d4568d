#pragma once
// "SnowFlake": pop the drawn number of snowflakes, 3 to 10. Each popped flake
// bursts and is counted aloud; the pop that reaches the number ends the game.
// Flakes popped after that are still counted aloud and end nothing more.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

class SnowFlake_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<SnowFlake_Manager>& d);

    int winningNumber = 0;
    engine::Ref<engine::Label> gameMessage;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> narration;
    int score = 0;

    void Start() override;
    void CheckScore();
    void EndGame();
};

// On every snowflake button.
class DestroySnowFlake : public games::GamePart {
  public:
    static void describe(engine::Describe<DestroySnowFlake>& d);

    void SnowFlake_Pressed();
};

// Says the task with the drawn number ("Pop", the number, "snowflakes!") when
// the scene starts and whenever its speaker is pressed: the child cannot read
// the message.
class SnowFlake_Instruction : public games::GamePart {
  public:
    static void describe(engine::Describe<SnowFlake_Instruction>& d);

    engine::Ref<engine::AudioSource> voice;

    void Start() override;
    void PlayUserMessage();
};
