/*
 * Both kinds of food feed one count: each drag hands its drop to CheckScore on the manager it
 * refers to, and the fifth call, whatever mix of pot and bin led there, ends the game.
 */
#include "Healthy.h"

void Healthy_Manager::describe(engine::Describe<Healthy_Manager>& d) {
    d.field("soundfx", &Healthy_Manager::soundfx)
        .field("score", &Healthy_Manager::score)
        .op("CheckScore", &Healthy_Manager::CheckScore);
}

// Only the fifth drop says more than the drop sound.
void Healthy_Manager::CheckScore() {
    sound(soundfx);
    score += 1;
    // Tested for equality, so the praise and the ending come on the fifth call alone; a sixth
    // would only sound and count.
    if (score == 5) {
        praise();
        complete();
    }
}

void Drag_Healthy::describe(engine::Describe<Drag_Healthy>& d) {
    mechanics::describeFixedTarget(d).field("healthyRef", &Drag_Healthy::healthyRef);
}

void Drag_Healthy::callController() {
    mechanics::call(healthyRef, &Healthy_Manager::CheckScore, "healthyRef");
}

void Drag_Unhealthy::describe(engine::Describe<Drag_Unhealthy>& d) {
    mechanics::describeFixedTarget(d).field("healthyRef", &Drag_Unhealthy::healthyRef);
}

void Drag_Unhealthy::callController() {
    mechanics::call(healthyRef, &Healthy_Manager::CheckScore, "healthyRef");
}
