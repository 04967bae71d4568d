/*
 * Counts the outfit pieces put on the gorilla and starts the finale on the fourth. A matched drag
 * item looks up the manager and calls its CorrectMatch without an id, so the score alone decides
 * when the outfit is complete.
 */
#include "Stuntman.h"

namespace {
constexpr int kPieces = 4;
} // namespace

void Stuntman_Manager::describe(engine::Describe<Stuntman_Manager>& d) {
    d.field("score", &Stuntman_Manager::score)
        .field("gorilla", &Stuntman_Manager::gorilla)
        .field("helmet", &Stuntman_Manager::helmet)
        .field("rightarm", &Stuntman_Manager::rightarm)
        .field("bottom", &Stuntman_Manager::bottom)
        .field("top", &Stuntman_Manager::top)
        .field("tween", &Stuntman_Manager::tween)
        .field("soundfx", &Stuntman_Manager::soundfx)
        .op("CorrectMatch", &Stuntman_Manager::CorrectMatch);
}

// Every piece is praised, the last one too; the dance waits for the ride off.
void Stuntman_Manager::CorrectMatch() {
    score += 1;
    fireworks();
    chime();
    praiseIn(0.8);
    if (score == kPieces) {
        // The loop takes pointers to the four fields, so it works on the references themselves.
        // The pieces are hidden because the dressed picture replaces them.
        for (auto* piece : {&helmet, &rightarm, &bottom, &top})
            piece->with([](engine::GameObject& o) { o.setActive(false); }, "outfit piece");
        gorilla.with([](engine::Picture& p) { p.setPicture("Games/Stuntman/gorilla_dressed"); }, "gorilla");
        tween.with([](engine::TweenPosition& t) { t.setEnabled(true); }, "tween");
        sound(soundfx);
        // Praise is due at 0.8 s and the dance at 5 s, leaving 4.2 s between them.
        danceIn(5);
    }
}

void Drag_Stuntman::describe(engine::Describe<Drag_Stuntman>& d) {
    mechanics::describeArglessMatch(d);
}

void Drag_Stuntman::CorrectMatch() {
    if (auto* c = mechanics::sceneController<Stuntman_Manager>(engine::typeNameOf(*this).c_str()))
        c->CorrectMatch();
}
