#pragma once
// What the player's hands are doing, as the backend last saw it, and the camera
// that maps screen pixels to the UI space.
#include "math.h"

#include <span>

namespace engine {

// Keys by their USB keyboard usage number (SDL's scancodes are the same numbers), so
// that any key of any keyboard or switch box can be learnt and saved as a number.
namespace key {
constexpr int Enter = 40, Escape = 41, Tab = 43, Space = 44, Right = 79, Left = 80, Down = 81, Up = 82,
              KeypadEnter = 88, Back = 270;
} // namespace key

// Screen coordinates: pixels, origin at the top left, y down.
class Input {
  public:
    // The touch beginning or ending, and where.
    struct Change {
        bool down;
        Vec2 at;
    };
    // A frame keeps this many; past them only its final state counts. Two taps are more than
    // a hand makes in one frame; a flood of queued clicks must not cost a frame per click.
    static constexpr int kMaxChanges = 4;

    // A finger lifted in this frame still counts, as on phones, where a touch is
    // reported through the frame it ends in: a tap's handler can ask where it was.
    int touchCount() const { return touching_ || lifted_ ? 1 : 0; }
    bool fingerDown() const { return touching_; }
    Vec2 touchPosition() const { return touch_; } // the first touch
    Vec2 mousePosition() const { return mouse_; }
    // Pressed this frame counts too: a key pressed and let go between two frames is still seen.
    bool backHeld() const { return !backSwallowed_ && (back_ || backPressed_); }
    // The key went down in this frame. A key held on does not press again: one press is one step.
    bool backPressed() const { return !backSwallowed_ && backPressed_; }
    // Keys that went down since the last frame, oldest first; past kMaxKeys they are dropped.
    struct KeyPress {
        int code;
        bool shift;
    };
    static constexpr int kMaxKeys = 8;
    std::span<const KeyPress> keyPresses() const { return {keys_, size_t(keyCount_)}; }
    // Back was used for something else while held (a carried piece put back): it leads nowhere.
    void swallowBack() { backSwallowed_ = true; }
    // The touch's begins and ends since the last frame, oldest first. A press and its release
    // between two frames are both here, though fingerDown() shows only the release.
    std::span<const Change> touchChanges() const { return {changes_, size_t(changeCount_)}; }

    // Fed by the backend (SDL events, or the driver headless).
    void setTouch(bool down, Vec2 screen) {
        if (touching_ && !down) lifted_ = true;
        if (touching_ != down && changeCount_ < kMaxChanges) changes_[changeCount_++] = {down, screen};
        touching_ = down;
        touch_ = screen;
        mouse_ = screen;
    }
    void setMouse(Vec2 screen) { mouse_ = screen; }
    void setBack(bool held) {
        if (held && !back_) backPressed_ = true;
        back_ = held;
    }
    void pressKey(int code, bool shift) {
        if (keyCount_ < kMaxKeys) keys_[keyCount_++] = {code, shift};
    }
    void endFrame() {
        lifted_ = backPressed_ = false;
        if (!back_) backSwallowed_ = false;
        changeCount_ = keyCount_ = 0;
    }

  private:
    bool touching_ = false, lifted_ = false, back_ = false, backPressed_ = false, backSwallowed_ = false;
    Vec2 touch_{}, mouse_{};
    Change changes_[kMaxChanges]{};
    int changeCount_ = 0;
    KeyPress keys_[kMaxKeys]{};
    int keyCount_ = 0;
};

// The UI space is kCanvasHeight units high with the origin at the centre and y up;
// its width follows the screen's aspect ratio. Everything that matters lies in the
// 4:3 middle, kSafeWidth units wide: a screen narrower than that (portrait, square)
// is scaled to show all of its width, and the canvas grows taller than kCanvasHeight.
class Camera {
  public:
    static constexpr float kCanvasHeight = 1080;
    static constexpr float kSafeWidth = 1440;

    void setScreenSize(int w, int h) {
        w_ = w > 0 ? w : 1;
        h_ = h > 0 ? h : 1;
    }
    int screenWidth() const { return w_; }
    int screenHeight() const { return h_; }
    float unitsPerPixel() const {
        const float byHeight = kCanvasHeight / float(h_), byWidth = kSafeWidth / float(w_);
        return byWidth > byHeight ? byWidth : byHeight;
    }
    float canvasWidth() const { return float(w_) * unitsPerPixel(); }
    float canvasHeight() const { return float(h_) * unitsPerPixel(); }

    Vec3 screenToWorld(Vec3 s) const {
        const float k = unitsPerPixel();
        return {(s.x - w_ / 2.f) * k, (h_ / 2.f - s.y) * k, s.z};
    }
    Vec3 worldToScreen(Vec3 w) const {
        const float k = unitsPerPixel();
        return {w.x / k + w_ / 2.f, h_ / 2.f - w.y / k, w.z};
    }

  private:
    int w_ = 1920, h_ = 1080;
};

} // namespace engine
