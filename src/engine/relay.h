#pragma once
// Scene-data glue: calls a list of bindings now, after a delay, or one by one
// with the delay between them, and switches on the objects it names when it
// fires. Lets a scene say "after 2 s, play this line" or "once the celebration
// has played, start this" without code.
#include "engine.h"
#include "ui/binding.h"

namespace engine {

class Relay : public Component {
  public:
    static void describe(Describe<Relay>& d);

    std::vector<Binding> bindings;
    std::vector<Ref<GameObject>> activate; // switched on by Fire
    float delay = 1;
    bool fireOnStart = false;

    void Fire();      // the objects on, then every binding, now
    void FireLater(); // every binding after `delay`
    void FireSteps(); // binding by binding, `delay` apart, the first after `delay`
    void Start() override;

  private:
    Sequence steps();
};

} // namespace engine
