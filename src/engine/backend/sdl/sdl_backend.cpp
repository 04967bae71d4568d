#include "sdl_backend.h"

#include "engine/assets.h"
#include "engine/engine.h"
#include "sdl_audio.h"
#include "sdl_draw.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <cstdint>
#include <ctime>
#include <filesystem>

namespace engine {

namespace {

constexpr int kFallbackHz = 60;
// Seconds without a touch after which the loop runs at kRestHz: what moves on its own (a
// pulse, a sway, a dance) is drawn ten times a second, near a cartoon's pace on twos, for a
// sixth of the frames. A touch ends the rest at once, and a scene drawn anew shows without
// waiting for the next step.
constexpr double kRestSeconds = 2;
constexpr int kRestHz = 10;
// A renderer that claims vsync yet shows frames faster than this is not waiting for the display.
constexpr double kVsyncImplausibleSeconds = 0.004;
// At most this many frames in a row stay unshown waiting for a backdrop; then what is ready shows.
constexpr int kMaxHeldFrames = 30;

int64_t realtimeNanos() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool initVideo(bool offscreen, std::string& why) {
    // The dummy driver gives the software renderer a plain framebuffer and loads no GL
    // stack (the offscreen one brings up EGL, slower to start and heavier).
    const bool chosen = envSet("SDL_VIDEODRIVER");
    if (offscreen && !chosen) {
        for (const char* driver : {"dummy", "offscreen"}) {
            setenv("SDL_VIDEODRIVER", driver, 1);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
            why = std::string("no video: ") + SDL_GetError();
        }
        unsetenv("SDL_VIDEODRIVER");
        return false;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // Outside a desktop session SDL would settle on a driver that shows nothing, and the
    // game would run unseen for ever. Said before probing: the probes print noise of their own.
    if (!offscreen && !chosen && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        why = "no display (DISPLAY is not set)";
        return false;
    }
#endif
#if defined(__linux__) && !defined(__ANDROID__)
    // Wayland needs XDG_RUNTIME_DIR for its socket (unless WAYLAND_DISPLAY names one by its full
    // path), and its client library says so on stderr when probed without: outside a Wayland
    // session only X11 is tried, so that what the user reads is our line alone.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool waylandPossible =
        envSet("WAYLAND_DISPLAY") && (envSet("XDG_RUNTIME_DIR") || wayland[0] == '/');
    const bool onlyX11 = !offscreen && !chosen && !waylandPossible;
    if (onlyX11 && !envSet("DISPLAY")) {
        why = "no display (WAYLAND_DISPLAY is set but XDG_RUNTIME_DIR is not)";
        return false;
    }
    if (onlyX11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The game takes no typed text, yet SDL opens an input method as it starts, and both of its
    // ways cost the first frame: with no session bus, D-Bus starts one (dbus-launch, a fork of the
    // whole process), and X parses its half-megabyte table of compose sequences a byte at a time
    // (a visible delay). Both are told there is nothing to find; they look once, at start, so the
    // variables go again right after.
    const bool noBus = !envSet("DBUS_SESSION_BUS_ADDRESS");
    const bool noCompose = !envSet("XCOMPOSEFILE");
    if (noBus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    if (noCompose) setenv("XCOMPOSEFILE", "/dev/null", 1);
#endif
    const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
#if defined(__linux__) && !defined(__ANDROID__)
    if (noBus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (noCompose) unsetenv("XCOMPOSEFILE");
    if (onlyX11) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
#endif
    if (failed != 0) {
        why = std::string("no display (") + SDL_GetError() + ")";
#if defined(__linux__) && !defined(__ANDROID__)
        if (onlyX11) why = std::string("no display (cannot open DISPLAY ") + std::getenv("DISPLAY") + ")";
#endif
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (!offscreen && !chosen && (name == "offscreen" || name == "dummy")) {
        // Every real display failed to open; only a driver asked for by name may show nothing.
        why = "no display";
        for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (envSet(var)) {
                why += std::string(" (cannot open ") + var + " " + std::getenv(var) + ")";
                break;
            }
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

// A real GPU shows as a kernel graphics device. Without one every GL is a software
// rasteriser, and SDL's own software renderer does the same work for far less CPU and memory.
bool gpuDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

// The name of a software GL behind an OpenGL renderer (llvmpipe and the like), or "".
std::string softwareGl(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return {};
    const std::string s(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (s.find(soft) != std::string::npos) return s;
    return {};
}

// SDL's software renderer drawing straight into the window's own surface: no GL stack
// under the window surface, which is what would cost the CPU and memory.
SDL_Renderer* softwareRenderer(SDL_Window* w) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

// The renderer for the window, and why it was chosen: software offscreen, without a graphics
// device or where the GL is itself software; else the GPU's.
SDL_Renderer* chooseRenderer(SDL_Window* w, bool offscreen, std::string& choice) {
    SDL_Renderer* r = nullptr;
    if (offscreen) {
        r = softwareRenderer(w);
        choice = "software (offscreen)";
    } else if (envSet("SDL_RENDER_DRIVER")) {
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC);
        choice = std::string("as SDL_RENDER_DRIVER asks (") + std::getenv("SDL_RENDER_DRIVER") + ")";
    } else if (!gpuDevicePresent()) {
        r = softwareRenderer(w);
        choice = "software (no graphics device)";
    } else {
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
        if (const std::string gl = r ? softwareGl(r) : ""; !gl.empty()) {
            SDL_DestroyRenderer(r);
            r = softwareRenderer(w);
            choice = "software (the GL is " + gl + ")";
        } else if (r) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            choice = std::string("GPU (") + (info.name ? info.name : "?") + ")";
        } else {
            r = softwareRenderer(w);
            choice = "software (no accelerated renderer)";
        }
    }
    return r;
}

bool allowedUrl(const std::string& url) {
    // Store and mail links only: a URL from data must not reach other scheme handlers or files.
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (url.rfind(scheme, 0) == 0) return url.find_first_of("\r\n") == std::string::npos;
    return false;
}

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// A texture of a backdrop is ten megabytes that SDL clears as it makes it: in pages of 4 KiB
// that is thousands of page faults, in the frame the picture arrives in. SDL's big blocks
// ask for huge pages instead (where the system hands them out on request; elsewhere this is a
// no-op). The blocks come from malloc and go back to free as before.
constexpr size_t kHugePage = size_t(2) << 20;

void adviseHuge(void* p, size_t n) {
    if (!p || n < 2 * kHugePage) return;
    const uintptr_t from = (uintptr_t(p) + kHugePage - 1) & ~uintptr_t(kHugePage - 1);
    const uintptr_t to = (uintptr_t(p) + n) & ~uintptr_t(kHugePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void* sdlMalloc(size_t n) {
    void* p = std::malloc(n);
    adviseHuge(p, n);
    return p;
}

void* sdlCalloc(size_t count, size_t n) {
    void* p = std::calloc(count, n);
    if (p) adviseHuge(p, count * n); // calloc checked the product
    return p;
}

void* sdlRealloc(void* old, size_t n) {
    void* p = std::realloc(old, n);
    adviseHuge(p, n);
    return p;
}

void sdlFree(void* p) {
    std::free(p);
}
#endif

} // namespace

SdlBackend::SdlBackend(SdlOptions options) : opts_(std::move(options)) {
#if defined(__GLIBC__)
    // Rasters are megabytes each, made and freed on several threads. glibc raises its mmap
    // threshold after the first big free and then keeps such blocks in each thread's heap,
    // where they stay resident; at a fixed threshold every big block goes back when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // SDL's own allocator is the C library's, so blocks it made before this are freed alike.
    SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!initVideo(opts_.offscreen, error_)) return;
    fitToScreen();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = std::max(opts_.width, 1), h = std::max(opts_.height, 1);
    if (opts_.offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    } else if (opts_.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Full screen is the window manager's to grant. With none (a bare X server, a kiosk)
        // the window keeps the size it was made with while SDL reports the desktop's, and a
        // desktop-sized frame would be cut to the window. Made the desktop's size and place,
        // it covers the screen either way.
        SDL_Rect desk{};
        if (SDL_GetDisplayBounds(0, &desk) == 0 && desk.w > 0 && desk.h > 0) {
            x = desk.x;
            y = desk.y;
            w = desk.w;
            h = desk.h;
        }
    }
    window_ = SDL_CreateWindow(opts_.title.c_str(), x, y, w, h, flags);
    if (!window_) {
        error_ = std::string("no window: ") + SDL_GetError();
        return;
    }
    renderer_ = chooseRenderer(window_, opts_.offscreen, rendererChoice_);
    if (!renderer_) {
        error_ = std::string("no renderer: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        // It draws straight into the window's surface, which keeps its pixels between frames.
        partsKept_ = info.name && std::string(info.name) == "software";
        if (partsKept_) vsync_ = false; // it shows frames at once; the timer paces them
    }
    if (opts_.offscreen) vsync_ = false;
    IMG_Init(IMG_INIT_PNG);
    if (!TTF_WasInit()) TTF_Init();
    draw_ = std::make_unique<SdlDraw>(renderer_, opts_.rasterFolder, opts_.rasterInBackground,
                                      opts_.pictureBudget);
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
}

// A window larger than the screen shows only part of the game and costs memory for pixels
// nobody sees (16384x16384 is a gigabyte): it is made no larger than the screen's usable area.
void SdlBackend::fitToScreen() {
    if (opts_.offscreen || opts_.fullscreen) return;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    if (opts_.width <= usable.w && opts_.height <= usable.h) return;
    fitted_ = std::to_string(opts_.width) + "x" + std::to_string(opts_.height) +
              " is larger than the screen (" + std::to_string(usable.w) + "x" + std::to_string(usable.h) +
              ")";
    opts_.width = std::min(opts_.width, usable.w);
    opts_.height = std::min(opts_.height, usable.h);
}

void SdlBackend::attach(Engine& e) {
    engine_ = &e;
    if (!ok()) return;
    updateSizes(e);
    // Rasterising the icon takes as long as the rest of the first frame: it waits for that frame.
    iconPending_ = !opts_.iconKey.empty();
    if (!opts_.offscreen) e.log("renderer: " + rendererChoice_);
    if (!fitted_.empty())
        e.log("window " + fitted_ + ": made " + std::to_string(winW_) + "x" + std::to_string(winH_));
    if (opts_.mute) {
        e.log("sound off (--mute)");
    } else {
        audio_ = SdlAudio::open([&e](const std::string& m) { e.error(m); }, audioError_);
        if (!audio_) e.log("no sound device (" + audioError_ + "): playing without sound");
    }
}

void SdlBackend::setIcon(Engine& e) {
    if (opts_.iconKey.empty()) return;
    const AssetInfo* a = e.assets().peek(opts_.iconKey);
    if (!a || a->file.empty()) return;
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readPictureFile(e.assets().fullPath(*a), bytes, why)) return;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return;
    SDL_Surface* s = IMG_isSVG(rw) ? IMG_LoadSizedSVG_RW(rw, 128, 128) : decodeBitmap(bytes, why);
    SDL_RWclose(rw);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

AudioOut* SdlBackend::audio() {
    return audio_.get();
}

void SdlBackend::updateSizes(Engine& e) {
    int dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &winW_, &winH_);
    if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0) {
        dw = winW_;
        dh = winH_;
    }
    if ((dw != drawW_ || dh != drawH_) && draw_) draw_->dropSizedPictures();
    drawW_ = std::max(dw, 1);
    drawH_ = std::max(dh, 1);
    winW_ = std::max(winW_, 1);
    winH_ = std::max(winH_, 1);
    e.camera().setScreenSize(drawW_, drawH_);
}

Vec2 SdlBackend::toDrawable(float x, float y) const {
    return {x * float(drawW_) / float(winW_), y * float(drawH_) / float(winH_)};
}

double SdlBackend::frameSeconds(double fixedStep) {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double real =
        lastCounter_ ? double(now - lastCounter_) / double(SDL_GetPerformanceFrequency()) : fixedStep;
    lastCounter_ = frameStartCounter_ = now;
    if (paused_) return 0;
    if (opts_.fixedStep) return fixedStep;
    return std::clamp(real, 0.0, 0.1);
}

void SdlBackend::applyPausing(Engine&) {
    const bool want = opts_.pauseWhenAway && (minimised_ || unfocused_);
    if (want == paused_) return;
    paused_ = want;
    if (audio_) audio_->setPaused(want);
}

void SdlBackend::handleEvent(const SDL_Event& ev, Engine& e) {
    if (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP || ev.type == SDL_MOUSEMOTION ||
        ev.type == SDL_FINGERDOWN || ev.type == SDL_FINGERUP || ev.type == SDL_FINGERMOTION ||
        ev.type == SDL_KEYDOWN)
        lastInput_ = SDL_GetPerformanceCounter();
    switch (ev.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        closed_ = true;
        e.quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        minimised_ = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        minimised_ = false;
        redraw_ = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        redraw_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(ev.window, e);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleTouchEvent(ev, e.input());
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKeyEvent(ev.key, e.input());
        break;
    default:
        break;
    }
    applyPausing(e);
}

void SdlBackend::handleWindowEvent(const SDL_WindowEvent& w, Engine& e) {
    Input& in = e.input();
    // Shown again, uncovered or resized: what the window showed may be gone.
    if (w.event == SDL_WINDOWEVENT_EXPOSED || w.event == SDL_WINDOWEVENT_SHOWN ||
        w.event == SDL_WINDOWEVENT_RESTORED || w.event == SDL_WINDOWEVENT_MAXIMIZED ||
        w.event == SDL_WINDOWEVENT_SIZE_CHANGED || w.event == SDL_WINDOWEVENT_RESIZED)
        redraw_ = true;
    switch (w.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused_ = true;
        // The release may never come to us now: let go of what the mouse held.
        if (mouseDown_) {
            mouseDown_ = false;
            in.setTouch(false, in.touchPosition());
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused_ = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        if (draw_) draw_->dropSizedPictures();
        updateSizes(e);
        break;
    default:
        break;
    }
}

void SdlBackend::handleTouchEvent(const SDL_Event& ev, Input& in) {
    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches come as finger events; SDL's mouse copies of them are skipped.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
        mouseDown_ = true;
        in.setTouch(true, toDrawable(float(ev.button.x), float(ev.button.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        in.setTouch(false, toDrawable(float(ev.button.x), float(ev.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
        if (mouseDown_)
            in.setTouch(true, toDrawable(float(ev.motion.x), float(ev.motion.y)));
        else
            in.setMouse(toDrawable(float(ev.motion.x), float(ev.motion.y)));
        break;
    case SDL_FINGERDOWN:
        // The first finger is the touch; others join no gesture.
        if (fingerDown_ || mouseDown_) break;
        fingerDown_ = true;
        finger_ = ev.tfinger.fingerId;
        in.setTouch(true, {ev.tfinger.x * float(drawW_), ev.tfinger.y * float(drawH_)});
        break;
    case SDL_FINGERMOTION:
        if (fingerDown_ && ev.tfinger.fingerId == finger_)
            in.setTouch(true, {ev.tfinger.x * float(drawW_), ev.tfinger.y * float(drawH_)});
        break;
    case SDL_FINGERUP:
        if (!fingerDown_ || ev.tfinger.fingerId != finger_) break;
        fingerDown_ = false;
        in.setTouch(false, {ev.tfinger.x * float(drawW_), ev.tfinger.y * float(drawH_)});
        break;
    default:
        break;
    }
}

// The engine's key numbers are SDL's scancodes.
static_assert(key::Tab == SDL_SCANCODE_TAB && key::Enter == SDL_SCANCODE_RETURN &&
              key::Space == SDL_SCANCODE_SPACE && key::Escape == SDL_SCANCODE_ESCAPE &&
              key::Left == SDL_SCANCODE_LEFT && key::Right == SDL_SCANCODE_RIGHT &&
              key::Up == SDL_SCANCODE_UP && key::Down == SDL_SCANCODE_DOWN &&
              key::KeypadEnter == SDL_SCANCODE_KP_ENTER && key::Back == SDL_SCANCODE_AC_BACK);

void SdlBackend::handleKeyEvent(const SDL_KeyboardEvent& k, Input& in) {
    if (k.repeat) return;
    const SDL_Scancode code = k.keysym.scancode;
    if (k.type == SDL_KEYDOWN) in.pressKey(int(code), (k.keysym.mod & KMOD_SHIFT) != 0);
    if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) in.setBack(k.type == SDL_KEYDOWN);
}

void SdlBackend::beginFrame(Engine& e) {
    if (!ok()) return;
    updateSizes(e);
    // All that is queued now, at once: a quit, a close or Back never waits behind clicks, and
    // the input state keeps the frame's presses and releases in order (Input::touchChanges).
    // Pumped once: what the system sends meanwhile is the next frame's.
    SDL_PumpEvents();
    SDL_Event batch[256];
    int n = 0;
    while ((n = SDL_PeepEvents(batch, 256, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        for (int i = 0; i < n; ++i)
            handleEvent(batch[i], e);
}

void SdlBackend::dropDrawCaches() {
    if (draw_) draw_->dropAll();
    redraw_ = true;
}

size_t SdlBackend::cachedTextures() const {
    return draw_ ? draw_->cachedTextures() : 0;
}

size_t SdlBackend::rastersPending() const {
    return draw_ ? draw_->rastersPending() : 0;
}

int SdlBackend::picturesLeftOut() const {
    return draw_ ? draw_->picturesLeftOut() : 0;
}

void SdlBackend::waitForRasters() {
    if (draw_) draw_->waitForRasters();
}

void SdlBackend::render(Engine& e) {
    if (draw_) draw_->draw(e);
}

void SdlBackend::present(Engine& e) {
    if (!ok()) return;
    // Out of focus the frame still shows, still; minimised there is nothing to show. Only
    // what changed is drawn again: a still scene costs next to nothing, and where the
    // window keeps its pixels between frames (the software renderer) a small change
    // costs only its rectangles.
    bool drawn = false, held = false;
    std::vector<SDL_Rect> parts;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const bool atRest =
        !opts_.offscreen && double(SDL_GetPerformanceCounter() - lastInput_) > kRestSeconds * double(freq);
    if (!minimised_ && draw_) {
        draw_->collect(e);
        SdlDraw::Plan plan = draw_->plan(e, redraw_, partsKept_);
        redraw_ = false;
        if (plan.kind == SdlDraw::Plan::Everything) {
            draw_->paint(e);
        } else if (plan.kind == SdlDraw::Plan::Parts) {
            draw_->paintParts(e, plan.rects);
            parts = std::move(plan.rects);
        }
        drawn = plan.kind != SdlDraw::Plan::Nothing;
        lastPaint_ = plan.kind;
        if (drawn) SDL_RenderFlush(renderer_); // the renderer batches: the drawing happens here
        if (drawn && draw_->missingBig() && heldFrames_ < kMaxHeldFrames) {
            // The last frame stays on screen until the backdrop is there; this one is drawn whole again.
            ++heldFrames_;
            redraw_ = true;
            drawn = false;
            held = true;
        } else if (drawn) {
            heldFrames_ = 0;
        }
    }
    lastWorkMicros_ = double(SDL_GetPerformanceCounter() - frameStartCounter_) * 1e6 / double(freq);
    if (held && !opts_.offscreen && opts_.pace) {
        // A frame held for its backdrop waits for the backdrop rather than the clock: it shows
        // the moment it is there.
        draw_->waitForBackdrop(1000 / kFallbackHz);
        nextPresent_ = 0;
    } else if (!opts_.offscreen && opts_.pace && (atRest || !vsync_ || paused_ || !drawn)) {
        // Fixed pacing on a grid of 1/60 s, or of 1/kRestHz s at rest; one that fell behind, a
        // touch that ends the rest, or the first frame of a new scene starts again from now.
        // At rest the wait ends early for any event, so a touch is answered at once; in play it
        // does not, or a fast mouse would run the loop at its own rate.
        const uint64_t step = freq / uint64_t(atRest ? kRestHz : kFallbackHz);
        const uint64_t now = SDL_GetPerformanceCounter();
        if (nextPresent_ == 0 || now > nextPresent_ + step || nextPresent_ > now + step ||
            (drawn && newScene_))
            nextPresent_ = now;
        else if (now < nextPresent_ && atRest)
            SDL_WaitEventTimeout(nullptr, int((nextPresent_ - now) * 1000 / freq));
        else if (now < nextPresent_)
            SDL_Delay(Uint32((nextPresent_ - now) * 1000 / freq));
        nextPresent_ += step;
    }
    // The frame after a load shows the new scene: it is not held back to the rest's grid.
    if (drawn) newScene_ = false;
    if (e.loadPending()) {
        newScene_ = true;
        // Rasters of the scene being left that are not under way yet would be made for nothing.
        if (draw_) draw_->dropQueuedRasters();
    }
    if (!drawn) return;
    if (parts.empty())
        SDL_RenderPresent(renderer_);
    else if (!opts_.offscreen)
        SDL_UpdateWindowSurfaceRects(window_, parts.data(), int(parts.size()));
    ++presentedFrames_;
    if (!firstPresentNs_) firstPresentNs_ = realtimeNanos();
    if (iconPending_) {
        iconPending_ = false;
        setIcon(e);
    }
    if (vsync_ && !opts_.offscreen) {
        // Watch that vsync really waits; some drivers claim it and return at once.
        const uint64_t now = SDL_GetPerformanceCounter();
        if (lastPresent_) {
            const double dt = double(now - lastPresent_) / double(freq);
            quickPresents_ = dt < kVsyncImplausibleSeconds ? quickPresents_ + 1 : 0;
            if (quickPresents_ >= 30) {
                vsync_ = false;
                e.log("display does not pace frames: falling back to a 60 Hz timer");
            }
        }
        lastPresent_ = now;
    }
}

SDL_Surface* SdlBackend::readPixels() {
    if (!ok()) return nullptr;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlBackend::savePng(const std::string& file, std::string& why) {
    SDL_Surface* s = readPixels();
    if (!s) {
        why = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!rgb) {
        why = SDL_GetError();
        return false;
    }
    // The file is closed here, not by the encoder: a write that fails only when the last of it is
    // flushed (a full disk, a file size limit) is a failure too, and leaves no half picture.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "wb");
    bool saved = rw && IMG_SavePNG_RW(rgb, rw, 0) == 0;
    if (!saved) why = rw ? IMG_GetError() : SDL_GetError();
    errno = 0;
    if (rw && SDL_RWclose(rw) != 0 && saved) {
        saved = false;
        why = errno ? std::strerror(errno) : SDL_GetError();
    }
    SDL_FreeSurface(rgb);
    if (!saved && rw) std::remove(file.c_str());
    return saved;
}

void SdlBackend::openUrl(const std::string& url) {
    if (!allowedUrl(url)) {
        // Store links (market://, amzn://) have no handler on a desktop; that is not a fault.
        if (engine_) engine_->log("link not opened here, only http, https and mailto links are: " + url);
        return;
    }
    if (opts_.offscreen) return;
    if (SDL_OpenURL(url.c_str()) != 0 && engine_)
        engine_->error("link not opened: " + std::string(SDL_GetError()));
}

void SdlBackend::showAlert(const std::string& title, const std::string& message, const std::string& button) {
    if (opts_.offscreen || !window_) return;
    SDL_MessageBoxButtonData b{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                                   SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                               0, button.empty() ? "OK" : button.c_str()};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), message.c_str(), 1, &b, nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 && engine_)
        engine_->log("alert not shown (" + std::string(SDL_GetError()) + "): " + title);
    // A modal box stops the loop; do not count its time as a frame.
    lastCounter_ = SDL_GetPerformanceCounter();
    nextPresent_ = 0;
}

bool SdlBackend::pictureSize(const std::string& file, int& w, int& h) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readPictureFile(file, bytes, why)) return false;
    uint32_t pw = 0, ph = 0;
    if (!pngSize(bytes, pw, ph) || pw == 0 || ph == 0 || pw > uint32_t(INT_MAX) || ph > uint32_t(INT_MAX))
        return false;
    w = int(pw);
    h = int(ph);
    return true;
}

} // namespace engine
