/*
 * Fires a list of bindings at once, after a delay, or spaced out by a sequence, and registers
 * these entry points as operations that scene data can name. FireLater reaches Fire by its name,
 * through invoke.
 */
#include "relay.h"

namespace engine {

void Relay::describe(Describe<Relay>& d) {
    d.field("bindings", &Relay::bindings)
        .field("delay", &Relay::delay)
        .field("fireOnStart", &Relay::fireOnStart)
        .field("activate", &Relay::activate)
        .op("Fire", &Relay::Fire)
        .op("FireLater", &Relay::FireLater)
        .op("FireSteps", &Relay::FireSteps);
}

void Relay::Start() {
    if (fireOnStart) FireLater();
}

void Relay::Fire() {
    for (auto& o : activate)
        o.with([](GameObject& g) { g.setActive(true); }, "activate");
    auto list = bindings; // a binding may change this component
    for (auto& b : list)
        b.fire();
}

void Relay::FireLater() {
    invoke("Fire", delay);
}

void Relay::FireSteps() {
    engine().startSequence(this, steps());
}

Sequence Relay::steps() {
    for (size_t i = 0; i < bindings.size(); ++i) {
        co_await wait(delay);
        // Checked again because the list may have shrunk during the wait.
        if (i < bindings.size()) bindings[i].fire();
    }
}

} // namespace engine
