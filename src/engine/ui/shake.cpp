/*
 * Swings an object's local z rotation along a fading sine each frame until the time is up or the
 * component is disabled. Both endings go through settle(), which writes back the angle captured
 * when the shake began.
 */
#include "shake.h"

#include <cmath>

namespace engine {

void Shake::describe(Describe<Shake>& d) {
    d.field("seconds", &Shake::seconds).field("degrees", &Shake::degrees);
}

void Shake::start(GameObject& o) {
    Shake* s = o.getComponent<Shake>();
    if (!s) s = o.engine().addComponent<Shake>(&o);
    s->restart();
    o.engine().trace("shake", o.path());
}

void Shake::restart() {
    // Taken only when idle: mid-shake the angle is a swung one, and saving it would leave the
    // object tilted.
    if (!shaking_) restZ_ = gameObject().localRotation.z;
    shaking_ = true;
    elapsed_ = 0;
}

void Shake::Update() {
    if (!shaking_) return;
    elapsed_ += engine().deltaTime();
    // Tested before the division below, so t stays under 1 and a seconds of 0 ends here.
    if (elapsed_ >= seconds) {
        settle();
        return;
    }
    // Three swings, each smaller than the one before.
    constexpr double kSwings = 3;
    const double t = elapsed_ / seconds;
    // At t = 1/12 the sine peaks at 1 and the fade is 11/12, so 9 degrees gives a first swing of
    // 8.25.
    const double swing = std::sin(2 * M_PI * kSwings * t) * (1 - t);
    gameObject().localRotation.z = restZ_ + float(degrees * swing);
}

void Shake::OnDisable() {
    settle();
}

void Shake::settle() {
    if (!shaking_) return;
    shaking_ = false;
    gameObject().localRotation.z = restZ_;
}

} // namespace engine
