#pragma once
// The game in a window: SDL2 video, input, sound and outside services behind
// the engine's Backend interface. Game code never sees this header.
#include "engine/backend/backend.h"
#include "engine/math.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SdlAudio;
class SdlDraw;
class Input;

struct SdlOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool mute = false;
    // Hidden window and software renderer: screenshots, tests and benchmarks with no display.
    bool offscreen = false;
    // Every frame covers exactly the engine's fixed step (scripted sessions, screenshots).
    bool fixedStep = false;
    // Stop time and sound while minimised or out of focus; off for a watched scripted session.
    bool pauseWhenAway = true;
    // Wait for the display (or a 60 Hz timer) between frames; off, a window runs flat out (benchmarks).
    bool pace = true;
    std::string title = "Kubiko";
    std::string iconKey; // picture asset for the window icon; empty: none
    // Where rasters of big pictures are kept between runs; empty: nowhere.
    std::string rasterFolder;
    // Bytes of cached textures; beyond it the least recently drawn go first. It holds the
    // rasters of the menu and of one scene (a 2400x1080 backdrop is most of a scene's) and no
    // more. Going back to a scene left a moment ago reads its backdrop from the disk cache on a
    // worker; the load frame does not wait for it.
    size_t pictureBudget = size_t(24) << 20;
    // Rasterise vector pictures on worker threads: a frame shows what is ready, the rest a few
    // frames later, and the last frame stays on screen while a backdrop is missing. Off, each
    // frame waits for its pictures (screenshots and tests: the same pixels every run).
    bool rasterInBackground = false;
};

class SdlBackend : public Backend {
  public:
    explicit SdlBackend(SdlOptions options);
    ~SdlBackend() override;
    // False when no window could be made; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    // Why there is no sound, when the device could not be opened.
    const std::string& audioError() const { return audioError_; }

    void attach(Engine& e) override;
    double frameSeconds(double fixedStep) override;
    void beginFrame(Engine& e) override;
    void present(Engine& e) override;
    AudioOut* audio() override;

    void openUrl(const std::string& url) override;
    void showAlert(const std::string& title, const std::string& message, const std::string& button) override;
    void quit() override { closed_ = true; }
    bool windowed() const override { return !opts_.offscreen; }
    bool pictureSize(const std::string& file, int& w, int& h) override;

    // The window was closed, or the game quit.
    bool closed() const { return closed_; }
    bool paused() const { return paused_; }
    bool vsync() const { return vsync_; }

    // One platform event into the engine's input state (tests feed their own).
    void handleEvent(const SDL_Event& ev, Engine& e);
    void handleWindowEvent(const SDL_WindowEvent& w, Engine& e);
    void handleTouchEvent(const SDL_Event& ev, Input& in);
    void handleKeyEvent(const SDL_KeyboardEvent& k, Input& in);
    // Window coordinates (points) to drawable pixels, which the camera works in.
    Vec2 toDrawable(float x, float y) const;
    // Draws the current frame into the back buffer without showing it.
    void render(Engine& e);
    // The back buffer as a surface (caller frees), or nullptr.
    SDL_Surface* readPixels();
    bool savePng(const std::string& file, std::string& why);

    // Lets go of every picture raster and text texture, as if nothing had been drawn yet.
    void dropDrawCaches();
    // Picture rasters and text textures held now.
    size_t cachedTextures() const;
    // Pictures being rasterised on the worker threads; waitForRasters() blocks until they are done.
    size_t rastersPending() const;
    // Pictures the screen leaves out for now, being rasterised (see SdlDraw::picturesLeftOut).
    int picturesLeftOut() const;
    void waitForRasters();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Microseconds the last frame spent in update and draw (present and waiting excluded).
    double lastFrameMicros() const { return lastWorkMicros_; }
    // Frames shown so far; a frame that would look like the last one is not shown again.
    uint64_t presentedFrames() const { return presentedFrames_; }
    // What the last frame drew again: nothing, the whole screen, or only what changed (0, 1, 2).
    int lastPaint() const { return lastPaint_; }
    // Which renderer draws, and why it was chosen.
    const std::string& rendererChoice() const { return rendererChoice_; }
    // When the first frame was shown, on the CLOCK_REALTIME scale in nanoseconds (0: not yet).
    int64_t firstPresentNanos() const { return firstPresentNs_; }

  private:
    void updateSizes(Engine& e);
    void applyPausing(Engine& e);
    void setIcon(Engine& e);
    void fitToScreen();

    SdlOptions opts_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDraw> draw_;
    std::unique_ptr<SdlAudio> audio_;
    std::string audioError_;
    std::string fitted_;       // how the asked-for window size was cut to the screen, if it was
    bool iconPending_ = false; // set after the first frame is shown
    Engine* engine_ = nullptr;

    bool closed_ = false, paused_ = false, minimised_ = false, unfocused_ = false;
    bool vsync_ = false;
    bool mouseDown_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    int winW_ = 1, winH_ = 1, drawW_ = 1, drawH_ = 1;
    uint64_t lastCounter_ = 0, frameStartCounter_ = 0, nextPresent_ = 0, lastPresent_ = 0;
    int quickPresents_ = 0;
    double lastWorkMicros_ = 0;
    int64_t firstPresentNs_ = 0;
    uint64_t onScreen_ = 0, presentedFrames_ = 0;
    int unchangedFrames_ = 0;
    int heldFrames_ = 0; // frames in a row not shown for want of a backdrop
    int lastPaint_ = 0;
    bool newScene_ = false; // a scene was loaded and no frame of it has shown yet
    uint64_t lastInput_ = 0;
    bool partsKept_ = false; // a frame may redraw only its changed rectangles
    bool redraw_ = true;     // what is on screen may be gone (shown again, resized, exposed)
    std::string rendererChoice_;
};

} // namespace engine
