#pragma once
// A short sideways wobble of an object, the same everywhere: how a wrong move is
// seen as well as heard. It turns the object a few degrees to and fro, dying away,
// then leaves it exactly as it stood. Shaking it again while it shakes starts over.
#include "../engine.h"

namespace engine {

class Shake : public Component {
  public:
    static void describe(Describe<Shake>& d);

    float seconds = 0.4f;
    float degrees = 9;

    // Shakes `o`, adding the component the first time; traced "shake PATH".
    static void start(GameObject& o);
    bool shaking() const { return shaking_; }

    void Update() override;
    void OnDisable() override;

  private:
    void restart();
    void settle();
    double elapsed_ = 0;
    float restZ_ = 0;
    bool shaking_ = false;
};

} // namespace engine
