#pragma once
// How the block games reach the app controller and their own scene controller.
#include "core/MyLumenSingleton.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "mechanics/feedback.h"

#include <string>

namespace blocks {

// The app controller; nullptr with one error line naming the caller when the run has none.
inline MyLumenSingleton* app(const char* who) {
    MyLumenSingleton* a = MyLumenSingleton::Instance();
    if (!a) engine::Engine::current().error(std::string(who) + ": no app controller in this run");
    return a;
}

// A delayed call of one of the app controller's operations.
inline void appLater(const char* op, double seconds, const char* who) {
    if (MyLumenSingleton* a = app(who)) a->invoke(op, seconds);
}

// Runs f on the app controller now.
template <class F> void appNow(const char* who, F&& f) {
    if (MyLumenSingleton* a = app(who)) f(*a);
}

// The voice or effect player of a controller: set the clip and play it, or play a clip over it.
inline void playClip(engine::Ref<engine::AudioSource>& player, const std::string& key, const char* what) {
    player.with(
        [&](engine::AudioSource& s) {
            s.setClip(key);
            s.Play();
        },
        what);
}
inline void playOver(engine::Ref<engine::AudioSource>& player, const std::string& key, const char* what) {
    player.with([&](engine::AudioSource& s) { s.PlayOneShot(key); }, what);
}
inline void play(engine::Ref<engine::AudioSource>& player, const char* what) {
    player.with([](engine::AudioSource& s) { s.Play(); }, what);
}

// A tap target's button switched on or off.
inline void setButton(engine::GameObject& o, bool on) {
    if (auto* b = o.getComponent<engine::Button>())
        b->setButtonEnabled(on);
    else
        engine::Engine::current().error(o.path() + ": no Button to switch " + (on ? "on" : "off"));
}

// Switching the burst off and on again throws it anew.
inline void burst(engine::Ref<engine::GameObject>& particles, bool restart) {
    particles.with(
        [&](engine::GameObject& p) {
            if (restart) p.setActive(false);
            p.setActive(true);
        },
        "particles");
}

// The spoken instruction of the counting games: first part, the number, second part,
// each after the one before has ended.
inline engine::Sequence countingInstruction(engine::Ref<engine::AudioSource> narration, std::string first,
                                            int number, std::string second) {
    engine::Engine& e = engine::Engine::current();
    playClip(narration, first, "narration");
    co_await engine::wait(e.assets().clipLength(first));
    const std::string count = "Lines/Numbers/" + std::to_string(number);
    playClip(narration, count, "narration");
    co_await engine::wait(e.assets().clipLength(count));
    playClip(narration, second, "narration");
}

} // namespace blocks
