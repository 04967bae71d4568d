#pragma once
// Healthy food: healthy food goes into the pot, unhealthy food into the bin.
// Every piece on its target is gone with the drop sound; the fifth completes
// the game with a praise line. A piece dropped anywhere else comes back.
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

class Healthy_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Healthy_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CheckScore();
};

// The pot that takes the healthy food.
class Surface_Pot : public engine::Component {};

class Drag_Healthy : public mechanics::FixedTargetDrag<Surface_Pot> {
  public:
    static void describe(engine::Describe<Drag_Healthy>& d);
    engine::Ref<Healthy_Manager> healthyRef;
    Drag_Healthy() : FixedTargetDrag(mechanics::ConsumedByEngineDestroy{}) {}

  protected:
    void callController() override;
};

// Unhealthy food goes on the target that the medical kit's ears also use.
class Drag_Unhealthy : public mechanics::FixedTargetDrag<Surface_Ears> {
  public:
    static void describe(engine::Describe<Drag_Unhealthy>& d);
    engine::Ref<Healthy_Manager> healthyRef;
    Drag_Unhealthy() : FixedTargetDrag(mechanics::ConsumedByEngineDestroy{}) {}

  protected:
    void callController() override;
};
