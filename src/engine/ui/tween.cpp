/*
 * Plays tweens by counting, in phase_, how many durations have passed. Update uses up the delay
 * first and hands the rest of the frame to advance, which folds the phase by style and passes
 * factor() to apply. The derived tweens only mix their two ends and write the result to the object
 * or its widget.
 */
#include "tween.h"

#include "widget.h"

#include <cmath>

namespace engine {

void Tween::describe(Describe<Tween>& d) {
    d.field("duration", &Tween::duration)
        .field("delay", &Tween::delay)
        .field("style", &Tween::style)
        .op("PlayForward", &Tween::playForward)
        .op("Play", &Tween::playForward)
        .op("ResetToBeginning", &Tween::resetToBeginning);
}

// advance takes any style but once and loop for a ping-pong, so an unknown one has to be replaced
// here.
void Tween::Awake() {
    if (style != "once" && style != "loop" && style != "pingpong") {
        engine().error(type().name + " on '" + gameObject().path() + "': unknown style '" + style +
                       "', played once");
        style = "once";
    }
}

void Tween::OnEnable() {
    delayLeft_ = delay;
}

void Tween::Update() {
    double dt = engine().deltaTime();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // With 0.010 s of delay left and a frame of 0.016 s, the tween advances by 0.006 s.
        dt = -delayLeft_; // what is left of this frame after the delay
        delayLeft_ = 0;
    }
    advance(dt);
}

void Tween::advance(double seconds) {
    const bool once = style == "once", loop = style == "loop";
    if (duration <= 0) {
        // No duration means straight to the end, without a division. A ping-pong ends at 2, where
        // factor() is 0 and `from` shows.
        phase_ = once || loop ? 1 : 2;
    } else {
        phase_ += seconds / duration;
        // Frame steps add up to whole durations only within rounding; snap so the ends are exact.
        if (const double whole = std::round(phase_); std::fabs(phase_ - whole) < 1e-6) phase_ = whole;
    }
    if (once) {
        phase_ = std::min(phase_, 1.0);
    } else {
        // Keep a whole number of cycles at its end value rather than wrapping to the start.
        const double cycle = loop ? 1 : 2;
        // For a loop, 2.25 becomes 0.25 while 2 becomes 1, which still shows `to`. A ping-pong at
        // 4.5 becomes 0.5.
        if (phase_ > cycle) phase_ -= cycle * (std::ceil(phase_ / cycle) - 1);
    }
    apply(factor());
    // Comes after apply, so the end value is written before the tween stops.
    if (once && phase_ >= 1) setEnabled(false);
}

float Tween::factor() const {
    return float(phase_ <= 1 ? phase_ : 2 - phase_);
}

void Tween::playForward() {
    // Phase 1.25 becomes 0.75, which has the same factor, so the value does not jump. A finished
    // "once" tween stays at 1; call resetToBeginning first to see it again.
    if (phase_ > 1) phase_ = 2 - phase_; // a ping-pong on its way back turns round
    setEnabled(true);
}

// Does not switch the tween on.
void Tween::resetToBeginning() {
    phase_ = 0;
    delayLeft_ = delay;
    apply(0);
}

Widget* Tween::widget() {
    auto* w = getComponent<Widget>();
    if (!w && !reported_) {
        reported_ = true;
        engine().error(type().name + " on '" + gameObject().path() + "': the object has no widget");
    }
    return w;
}

void TweenPosition::describe(Describe<TweenPosition>& d) {
    d.base<Tween>().field("from", &TweenPosition::from).field("to", &TweenPosition::to);
}
void TweenScale::describe(Describe<TweenScale>& d) {
    d.base<Tween>().field("from", &TweenScale::from).field("to", &TweenScale::to);
}
void TweenRotation::describe(Describe<TweenRotation>& d) {
    d.base<Tween>().field("from", &TweenRotation::from).field("to", &TweenRotation::to);
}
void TweenAlpha::describe(Describe<TweenAlpha>& d) {
    d.base<Tween>().field("from", &TweenAlpha::from).field("to", &TweenAlpha::to);
}
void TweenColor::describe(Describe<TweenColor>& d) {
    d.base<Tween>().field("from", &TweenColor::from).field("to", &TweenColor::to);
}

// finalColor multiplies in the alpha of parent widgets, so fading a parent fades the widgets below
// it too.
void TweenAlpha::apply(float t) {
    if (Widget* w = widget()) w->alpha = mix(from, to, t);
}

void TweenColor::apply(float t) {
    if (Widget* w = widget()) w->color = mix(from, to, t);
}

} // namespace engine
