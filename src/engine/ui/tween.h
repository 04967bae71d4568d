#pragma once
// Animations of one value from `from` to `to`: a tween plays while it is
// switched on, on the engine clock. Switching it on carries on from where it
// stands (after its delay, which runs again each time); a "once" tween switches
// itself off at the end, leaving exactly `to`. Styles:
//   once      0 -> 1, then off;
//   loop      0 -> 1 again and again; a whole number of durations shows `to`;
//   pingpong  0 -> 1 -> 0 ...; an even number of durations is back at `from`.
#include "../engine.h"

namespace engine {

class Widget;

class Tween : public Component {
  public:
    static void describe(Describe<Tween>& d);

    float duration = 1;
    float delay = 0;
    std::string style = "once"; // once, loop, pingpong

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Switches on and plays from where it stands toward `to`.
    void playForward();
    // Back to the start: shows `from` now; the delay runs again.
    void resetToBeginning();
    // 0 at `from`, 1 at `to`.
    float factor() const;

  protected:
    virtual void apply(float t) = 0;
    // Exact at both ends: t = 0 gives a, t = 1 gives b.
    static float mix(float a, float b, float t) { return a * (1 - t) + b * t; }
    static Vec3 mix(Vec3 a, Vec3 b, float t) {
        return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t)};
    }
    static Color mix(Color a, Color b, float t) {
        return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
    }
    // The object's widget, or nullptr with one error line.
    Widget* widget();

  private:
    void advance(double seconds);
    double phase_ = 0; // durations played: [0, 1] once and loop, [0, 2] pingpong
    double delayLeft_ = 0;
    bool reported_ = false;
};

class TweenPosition : public Tween {
  public:
    static void describe(Describe<TweenPosition>& d);
    Vec3 from{}, to{};

  protected:
    void apply(float t) override { gameObject().localPosition = mix(from, to, t); }
};

class TweenScale : public Tween {
  public:
    static void describe(Describe<TweenScale>& d);
    Vec3 from{1, 1, 1}, to{1, 1, 1};

  protected:
    void apply(float t) override { gameObject().localScale = mix(from, to, t); }
};

// Local Euler angles in degrees.
class TweenRotation : public Tween {
  public:
    static void describe(Describe<TweenRotation>& d);
    Vec3 from{}, to{};

  protected:
    void apply(float t) override { gameObject().localRotation = mix(from, to, t); }
};

// The widget's own alpha.
class TweenAlpha : public Tween {
  public:
    static void describe(Describe<TweenAlpha>& d);
    float from = 1, to = 1;

  protected:
    void apply(float t) override;
};

// The widget's tint.
class TweenColor : public Tween {
  public:
    static void describe(Describe<TweenColor>& d);
    Color from{}, to{};

  protected:
    void apply(float t) override;
};

} // namespace engine
