#include "FixIgloo.h"

#include "engine/value.h"

void FixIgloo_Manager::describe(engine::Describe<FixIgloo_Manager>& d) {
    d.field("score", &FixIgloo_Manager::score)
        .op("CorrectMatch", &FixIgloo_Manager::CorrectMatch)
        .op("EndGame", &FixIgloo_Manager::EndGame);
}

void FixIgloo_Manager::CorrectMatch() {
    score += 1;
    fireworks();
    chime();
    praise();
    if (score == 4) endGameIn(0.7);
}

void FixIgloo_Manager::EndGame() {
    dance();
}

void Drag_IglooFix::describe(engine::Describe<Drag_IglooFix>& d) {
    mechanics::describeArglessMatch(d);
}

// The spots are local positions in the igloo the scene lays out; a piece of
// another id stays where it was let go.
void Drag_IglooFix::CorrectMatch() {
    FixIgloo_Manager* igloo = mechanics::sceneController<FixIgloo_Manager>(engine::typeNameOf(*this).c_str());
    if (id == "blue")
        gameObject().localPosition = {-273, 144, 0};
    else if (id == "green")
        gameObject().localPosition = {-266, -326, 0};
    else if (id == "yellow")
        gameObject().localPosition = {456, -329, 0};
    else if (id == "red")
        gameObject().localPosition = {456, 156, 0};
    if (igloo) igloo->CorrectMatch();
}
