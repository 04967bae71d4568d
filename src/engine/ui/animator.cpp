/*
 * Drives frame steps and procedural motion from one accumulated clock. OnEnable captures the rest
 * pose and zeroes the clock; Update advances it, picks the frame and calls pose, which offsets
 * from the captured pose instead of the current one, so nothing accumulates; OnDisable restores
 * from the same capture.
 */
#include "animator.h"

#include "../assets.h"
#include "widget.h"

#include <cmath>

namespace engine {

void Animator::describe(Describe<Animator>& d) {
    d.field("frames", &Animator::frames)
        .field("fps", &Animator::fps)
        .field("loop", &Animator::loop)
        .field("bobHeight", &Animator::bobHeight)
        .field("swingDegrees", &Animator::swingDegrees)
        .field("pulse", &Animator::pulse)
        .field("rise", &Animator::rise)
        .field("period", &Animator::period);
}

void Animator::OnEnable() {
    GameObject& o = gameObject();
    restPosition_ = o.localPosition;
    restRotation_ = o.localRotation;
    restScale_ = o.localScale;
    time_ = 0;
    frame_ = 0;
    if (frames.empty()) return;
    if (auto* p = getComponent<Picture>()) {
        for (size_t i = 1; i < frames.size(); ++i)
            engine().assets().get(frames[i], "picture"); // report now
        p->setPicture(frames[0]);
    } else {
        engine().error("Animator on '" + o.path() + "': frames but no picture to show them");
    }
}

void Animator::Update() {
    time_ += engine().deltaTime();
    if (!frames.empty() && fps > 0) {
        const auto n = long(frames.size());
        // A hair over, so a step lands on the frame where it is due despite rounding.
        long step = long(std::floor(time_ * fps + 1e-6));
        // With 4 frames, step 5 shows frame 1 when looping and stays at 3 otherwise.
        step = loop ? step % n : std::min(step, n - 1);
        if (step != frame_) {
            frame_ = int(step);
            // Assigned directly, not through setPicture as in OnEnable, which keeps these steps
            // out of the trace.
            if (auto* p = getComponent<Picture>()) p->picture = frames[frame_];
        }
    }
    pose();
}

void Animator::pose() {
    GameObject& o = gameObject();
    const float drift = rise * float(time_);
    // Guards the division below; without a period only the drift still moves the object.
    if (period <= 0) {
        if (rise != 0) o.localPosition.y = restPosition_.y + drift;
        return;
    }
    const double phase = 2 * 3.14159265358979 * time_ / period;
    // The cosine term runs from 0 to 1 and back, so a bob starts at rest: with bobHeight 10 and
    // period 2 it is 10 up after 1 second.
    if (bobHeight != 0 || rise != 0)
        o.localPosition.y = restPosition_.y + drift + bobHeight * float(1 - std::cos(phase)) / 2;
    if (swingDegrees != 0) o.localRotation.z = restRotation_.z + swingDegrees * float(std::sin(phase));
    if (pulse != 0) o.localScale = restScale_ * (1 + pulse * float(std::sin(phase)));
}

void Animator::OnDisable() {
    GameObject& o = gameObject();
    // Only y is animated, yet x and z return to their captured values too.
    if (bobHeight != 0 || rise != 0) o.localPosition = restPosition_;
    if (swingDegrees != 0) o.localRotation = restRotation_;
    if (pulse != 0) o.localScale = restScale_;
}

} // namespace engine
