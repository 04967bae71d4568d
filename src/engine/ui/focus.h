#pragma once
// Play without touching: a focus ring steps over what a finger could touch in the
// scene, in reading order (rows top down, each row left to right), and a key chooses
// what it stands on. Choosing a button taps it; choosing a drag piece picks it up,
// and the ring then steps over every place a finger could let it go, the piece
// riding on it, until a second choice drops it there. Both go through the pointer
// system as a finger at the chosen object's centre would, so a game sees the same
// press, release and touch point.
//
// Keys: Tab, Right, Down step forward; Shift+Tab, Left, Up step back; Enter or Space
// choose; Escape or Back put a carried piece back (and are Back otherwise). With
// switches: two switches (one steps, one chooses), or one switch that chooses while
// the ring steps on its own every scanSeconds.
#include "../engine.h"

#include <functional>

namespace engine {

class DragDropItem;
class Widget;

class FocusSystem {
  public:
    enum class Mode { Keys, TwoSwitches, Scanning };
    static constexpr double kMinScanSeconds = 0.5, kMaxScanSeconds = 5;

    // One place the ring can stand on: an object, or a free spot beside a piece of a
    // row (the object is then that piece, and `side` says which side of it).
    struct Stop {
        Ref<GameObject> object;
        Vec2 at{};         // where a finger would touch (world units)
        Vec2 size{};       // the outline drawn around `at`
        int side = 0;      // -1 left of the object, +1 right of it, 0 the object itself
        bool home = false; // the carried piece's own place: choosing it puts the piece back
        std::string name() const;
    };

    // Runs before the pointer system each frame.
    void update(Engine& e);

    // What the ring would step over now, in order.
    std::vector<Stop> stops(Engine& e) const;
    const Stop* current() const { return current_.object.get() ? &current_ : nullptr; }
    bool carrying() const;

    void setMode(Mode m) { mode_ = m; }
    Mode mode() const { return mode_; }
    void setSwitchKeys(int step, int choose) {
        stepKey_ = step;
        chooseKey_ = choose;
    }
    int stepKey() const { return stepKey_; }
    int chooseKey() const { return chooseKey_; }
    void setScanSeconds(double s);
    double scanSeconds() const { return scanSeconds_; }
    // The next key pressed goes to `f` instead of moving the ring (switches are learnt so).
    void learnNextKey(std::function<void(int code)> f) { learner_ = std::move(f); }
    bool learning() const { return bool(learner_); }

  private:
    enum class Act { None, Next, Prev, Choose, Cancel };
    Act actionFor(int code, bool shift) const;
    bool wanted(GameObject& o, DragDropItem* carried) const;
    bool follow(Engine& e, Stop& s) const;
    void besideRow(const Camera& cam, GameObject& piece, std::vector<Stop>& out) const;
    void step(Engine& e, int by);
    void choose(Engine& e);
    void putBack(Engine& e);
    void moveTo(Engine& e, const Stop* s);
    void touch(Engine& e, Vec2 world, bool down);
    void keepRing(Engine& e);

    Mode mode_ = Mode::Keys;
    int stepKey_ = 0, chooseKey_ = 0; // 0: the defaults (Space steps, Enter chooses)
    double scanSeconds_ = 1.5, scanClock_ = 0;
    std::function<void(int)> learner_;

    bool active_ = false; // a key has been used (or the ring scans): the ring is on
    Stop current_;
    std::string traced_ = "none"; // what the trace last said the ring is on
    Ref<DragDropItem> carried_;
    Vec2 pickedAt_{}, pickedSize_{};
    bool fingerOurs_ = false; // the touch held down is the ring's, carrying a piece
    Ref<GameObject> ring_;
    bool ringMade_ = false;
};

// The ring's drawing: an outline of bold bars, dark under bright, that pulses so a
// child's eye finds it. The focus system makes it and places it over its stop.
class FocusRing : public Component {
  public:
    static void describe(Describe<FocusRing>& d);

    float thickness = 20;
    float margin = 12;
    Color bright{1, 0.84f, 0.1f, 1};
    Color dark{0.17f, 0.12f, 0.24f, 1};
    float pulseSeconds = 0.8f;

    void Awake() override;
    void Update() override;
    // Puts the outline around a rectangle of `size` centred at `at`.
    void surround(Vec2 at, Vec2 size);

  private:
    std::vector<Ref<GameObject>> bars_; // dark four, then bright four
    Vec2 size_{};
    double clock_ = 0;
};

} // namespace engine
