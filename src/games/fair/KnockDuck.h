#pragma once
// "KnockDuck": ducks of three colours bob about the stall; the message names the
// colour to knock down. A duck of that colour is knocked off and counted, any
// other gets the try-again line and stays; enough knocked ducks bring the dance,
// and after that no tap does anything.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>

class KnockDuck_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<KnockDuck_Manager>& d);

    std::string winningColour;
    int winningScore = 0;
    int score = 0;
    engine::Ref<engine::Label> gameMessages;
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> userMessage;
    bool gamewin = false;

    void Start() override;
    void CheckScore();
};

// On every duck, bound to its button.
class KnockDuck_Tapped : public games::GamePart {
  public:
    static void describe(engine::Describe<KnockDuck_Tapped>& d);

    std::string myColour;

    void DuckTapped();
};

// Keeps the ducks out of step: each takes its first pose, stands still for its
// own pause and then moves on its animation without end.
class Duck_Delay : public games::GamePart {
  public:
    static void describe(engine::Describe<Duck_Delay>& d);

    float randomTime = 0;
    bool startingPositionSet = false;

    void Start() override;
    void StartAnimation();
    // Stops the duck and runs its pause again.
    void StopAnimation();

  private:
    engine::Sequence WaitForRandomTime();
    void setAnimation(bool on);
};
