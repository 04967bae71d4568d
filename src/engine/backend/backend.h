#pragma once
// What the engine needs from the machine it runs on. This base class is the
// headless runtime: no window, no sound card, a simulated clock, and outside
// services that only leave their trace. The SDL backend fills in the same calls.
#include <string>

namespace engine {

class Engine;
struct Clip;

// One playing sound on the device; the engine keeps the timing itself.
class AudioOut {
  public:
    virtual ~AudioOut() = default;
    // Starts a clip, returns a voice handle (0: could not play).
    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    // Changes the volume of a sounding voice (0..1); a handle that has ended is ignored.
    virtual void setVolume(int voice, float volume) = 0;
    virtual void setPaused(bool paused) = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual void attach(Engine&) {}
    // Seconds the coming frame covers: a real clock, or the fixed simulated step.
    virtual double frameSeconds(double fixedStep) { return fixedStep; }
    // Reads the platform's events into the engine's input state.
    virtual void beginFrame(Engine&) {}
    virtual void present(Engine&) {}
    virtual AudioOut* audio() { return nullptr; }

    virtual void openUrl(const std::string&) {}
    virtual void showAlert(const std::string&, const std::string&, const std::string&) {}
    virtual void quit() {}
    // True when a person sees the app in a window (not headless, not offscreen).
    virtual bool windowed() const { return false; }
    // Pixel size of a picture file, when the backend can read it; false otherwise.
    virtual bool pictureSize(const std::string&, int&, int&) { return false; }
};

} // namespace engine
