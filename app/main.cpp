// kubiko: the game. With no flags it opens a window; with --headless it runs on
// simulated time with no window and no sound card, and speaks the automation
// protocol on standard input/output (--driver speaks it in the window too);
// --screenshot renders a scene offscreen into a PNG.
#include "engine/assets.h"
#include "engine/backend/backend.h"
#include "engine/driver/driver.h"
#include "engine/driver/line_reader.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "game_types.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/raster_cache.h"
#include "engine/backend/sdl/sdl_backend.h"
#endif

namespace {

struct Args {
    bool headless = false;
    bool fullscreen = false, mute = false, driver = false;
    int width = 0, height = 0; // 0: the mode's default
    std::string screenshot, scene;
    double after = 1;
    engine::EngineOptions engine;
    std::string error;
};

const char* kUsage = "usage: kubiko [--fullscreen] [--size WxH] [--mute] [--driver] [--scene NAME]\n"
                     "       kubiko --screenshot FILE.png --scene NAME [--after SECONDS] [--size WxH]\n"
                     "       kubiko --headless\n"
                     "  every form also takes [--seed N] [--prefs FILE] [--config FILE] [--assets DIR]\n";

std::string defaultAssetRoot(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    // build/PRESET/app/kubiko -> build/PRESET/assets
    return (exe.parent_path().parent_path() / "assets").string();
}

Args parse(int argc, char** argv) {
    Args a;
    a.engine.assetRoot = defaultAssetRoot(argv[0]);
    a.engine.prefsFile = engine::Prefs::defaultFile();
    for (int i = 1; i < argc; ++i) {
        const std::string f = argv[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                a.error = f + " needs " + what;
                return "";
            }
            return argv[++i];
        };
        if (f == "--headless") {
            a.headless = true;
        } else if (f == "--seed") {
            const std::string v = value("a number");
            char* end = nullptr;
            a.engine.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end) a.error = "--seed needs a whole number";
        } else if (f == "--prefs") {
            a.engine.prefsFile = value("a file");
        } else if (f == "--config") {
            a.engine.configFile = value("a file");
        } else if (f == "--assets") {
            a.engine.assetRoot = value("a folder");
        } else if (f == "--fullscreen") {
            a.fullscreen = true;
        } else if (f == "--mute") {
            a.mute = true;
        } else if (f == "--driver") {
            a.driver = true;
        } else if (f == "--size") {
            const std::string v = value("WIDTHxHEIGHT");
            int w = 0, h = 0;
            char tail = 0;
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 16384 ||
                h > 16384)
                a.error = "--size needs WIDTHxHEIGHT, each from 64 to 16384 (got '" + v + "')";
            a.width = w;
            a.height = h;
        } else if (f == "--screenshot") {
            a.screenshot = value("a PNG file");
        } else if (f == "--scene") {
            a.scene = value("a scene name");
        } else if (f == "--after") {
            const std::string v = value("seconds");
            char* end = nullptr;
            a.after = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || !(a.after >= 0) || a.after > 3600)
                a.error = "--after needs seconds from 0 to 3600";
        } else if (f == "--help" || f == "-h") {
            a.error = "help";
        } else {
            a.error = "unknown option " + f;
        }
        if (!a.error.empty()) break;
    }
    if (a.error.empty() && !a.screenshot.empty() && a.scene.empty())
        a.error = "--screenshot needs --scene NAME";
    if (a.error.empty() && a.headless && (!a.screenshot.empty() || a.driver || a.fullscreen))
        a.error = "--headless has no window: --screenshot, --driver and --fullscreen do not go with it";
    return a;
}

// A window or a screenshot needs a scene to show; a name that is not there is said at once,
// before any window opens, rather than leaving an empty window up for ever.
[[maybe_unused]] bool sceneFound(const Args& a) {
    const std::string& root = a.engine.assetRoot;
    const engine::AssetStore store(root, [](const std::string&) {}); // the engine reports its faults
    std::error_code ec;
    if (a.scene.empty() ? !store.buildList().empty()
                        : engine::AssetStore::validKey(a.scene) &&
                              std::filesystem::is_regular_file(store.scenePath(a.scene), ec))
        return true;
    if (a.scene.empty()) {
        std::fprintf(stderr, "kubiko: no scenes in %s: give --assets the folder of a built asset tree\n",
                     root.c_str());
        return false;
    }
    std::string names;
    for (const std::string& n : store.buildList())
        names += (names.empty() ? "" : ", ") + n;
    std::fprintf(stderr, "kubiko: no scene %s in %s: --scene takes one of %s\n", a.scene.c_str(),
                 root.c_str(), names.empty() ? "its scenes/*.json names" : names.c_str());
    return false;
}

void loadFirstScene(engine::Engine& eng, const std::string& scene) {
    if (!scene.empty())
        eng.loadScene(scene);
    else if (!eng.buildList().empty())
        eng.loadScene(0);
    eng.applyPendingLoad();
}

int runHeadless(Args& args) {
    engine::Registry registry;
    registerAllTypes(registry);
    engine::Engine eng(registry, args.engine);
    engine::Driver driver(eng);
    loadFirstScene(eng, args.scene);
    // Read in chunks, never a whole line at once: an endless line costs no memory.
    engine::LineReader lines(engine::Driver::kMaxLine);
    std::string line;
    bool eof = false;
    char chunk[65536];
    while (!driver.done() && !eng.quitRequested()) {
        if (!lines.next(line)) {
            if (eof) break;
            const ssize_t n = ::read(0, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                eof = true;
                lines.finish();
            } else {
                lines.feed(chunk, size_t(n));
            }
            continue;
        }
        for (auto& out : driver.run(line))
            std::cout << out << '\n';
        std::cout.flush();
    }
    return 0;
}

#if KUBIKO_HAVE_SDL

// A quit signal (SIGTERM, SIGINT) ends the windowed game whatever is on screen. The handler only
// notes it in a pipe; a thread of its own then asks the window to close, as its close button
// would, and ends any child process: a message box is one SDL waits for, and would hold the
// loop until someone pressed OK. Should the loop still not end within a few seconds, the process
// ends there: every file it writes is replaced whole, so nothing is lost.
namespace quitting {

constexpr int kGraceSeconds = 3;
int notes[2] = {-1, -1};

void onSignal(int sig) {
    const char c = char(sig);
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(notes[1], &c, 1);
    errno = saved;
}

void endChildren() {
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::ifstream list(it->path() / "children");
        for (long pid = 0; list >> pid;)
            if (pid > 0) ::kill(pid_t(pid), SIGKILL);
    }
}

void watch() {
    char sig = 0;
    while (::read(notes[0], &sig, 1) != 1)
        if (errno != EINTR) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    for (int tenth = 0; tenth < kGraceSeconds * 10; ++tenth) {
        if (tenth == 0 || tenth % 5 == 0) {
            SDL_PushEvent(&quit); // from any thread; before the window exists it is simply lost
            endChildren();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::_exit(128 + sig);
}

void install() {
    if (::pipe2(notes, O_CLOEXEC) != 0) return;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    // Set before SDL starts: it then leaves these to us.
    for (int sig : {SIGTERM, SIGINT})
        ::sigaction(sig, &sa, nullptr);
    std::thread(watch).detach();
}

} // namespace quitting

// Benchmarks ask for per-frame timings through KUBIKO_FRAME_STATS=FILE.
class FrameStats {
  public:
    FrameStats() {
        if (const char* f = std::getenv("KUBIKO_FRAME_STATS")) file_ = f;
    }
    void frame(const engine::SdlBackend& b) {
        if (!file_.empty()) micros_.push_back(b.lastFrameMicros());
    }
    void write(const engine::SdlBackend& b) const {
        if (file_.empty()) return;
        std::ofstream out(file_);
        out << "first_present_ns " << b.firstPresentNanos() << '\n';
        for (double us : micros_)
            out << "frame_us " << us << '\n';
    }

  private:
    std::string file_;
    std::vector<double> micros_;
};

// Lines typed or piped on standard input, read without ever blocking the frame loop.
class StdinLines {
  public:
    bool next(std::string& line) {
        while (true) {
            if (lines_.next(line)) return true;
            if (eof_) return false;
            pollfd p{0, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) return false;
            char chunk[4096];
            const ssize_t n = ::read(0, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                eof_ = true;
                lines_.finish();
            } else {
                lines_.feed(chunk, size_t(n));
            }
        }
    }

  private:
    engine::LineReader lines_{engine::Driver::kMaxLine};
    bool eof_ = false;
};

engine::SdlOptions sdlOptions(const Args& args) {
    engine::SdlOptions o;
    o.rasterFolder = engine::RasterCache::defaultFolder();
    o.fullscreen = args.fullscreen;
    o.mute = args.mute;
    o.iconKey = "UI/app_icon";
    if (args.width > 0) {
        o.width = args.width;
        o.height = args.height;
    }
    return o;
}

int runWindow(Args& args) {
    engine::SdlOptions o = sdlOptions(args);
    // A scripted session runs on the same fixed step as the headless one, shown as it goes.
    o.fixedStep = args.driver;
    o.pauseWhenAway = !args.driver;
    // A scene shows at once, its pictures as they are rasterised; a backdrop is waited for.
    o.rasterInBackground = true;
    if (!sceneFound(args)) return 2;
    auto backend = std::make_unique<engine::SdlBackend>(o);
    if (!backend->ok()) {
        std::fprintf(stderr, "kubiko: %s: run it on a desktop or under Xvfb, or use --headless\n",
                     backend->error().c_str());
        return 1;
    }
    engine::SdlBackend& sdl = *backend;
    engine::Registry registry;
    registerAllTypes(registry);
    engine::Engine eng(registry, args.engine, std::move(backend));
    if (!sdl.audio() && !args.mute) std::fputs("no sound device: playing without sound\n", stderr);
    eng.traceLog().setEchoToStderr(true);
    std::unique_ptr<engine::Driver> driver;
    if (args.driver) driver = std::make_unique<engine::Driver>(eng);
    loadFirstScene(eng, args.scene);
    // The load's own error lines have said why.
    if (eng.sceneName().empty() || (!args.scene.empty() && eng.sceneName() != args.scene)) return 1;
    FrameStats stats;
    StdinLines input;
    while (!eng.quitRequested() && !sdl.closed() && !(driver && driver->done())) {
        std::string line;
        // At most one command a frame, so the window keeps drawing between them.
        if (driver && input.next(line)) {
            for (auto& out : driver->run(line))
                std::cout << out << '\n';
            std::cout.flush();
            continue;
        }
        eng.step();
        stats.frame(sdl);
    }
    stats.write(sdl);
    return 0;
}

int runScreenshot(Args& args) {
    engine::SdlOptions o = sdlOptions(args);
    o.offscreen = true;
    o.fixedStep = true;
    o.pauseWhenAway = false;
    o.mute = true;
    o.iconKey.clear();
    if (args.width <= 0) {
        o.width = 1920;
        o.height = 1080;
    }
    if (!sceneFound(args)) return 2;
    auto backend = std::make_unique<engine::SdlBackend>(o);
    if (!backend->ok()) {
        std::fprintf(stderr, "kubiko: screenshot: %s\n", backend->error().c_str());
        return 1;
    }
    engine::SdlBackend& sdl = *backend;
    engine::Registry registry;
    registerAllTypes(registry);
    engine::Engine eng(registry, args.engine, std::move(backend));
    eng.traceLog().setEchoToStderr(true);
    // Boot as the app does: the start-up scene brings the app controller (voice, music, adverts)
    // that every other scene leans on; one frame lets it settle before the asked-for scene.
    if (!eng.buildList().empty() && eng.buildList().front() != args.scene) {
        loadFirstScene(eng, "");
        eng.step();
    }
    const long errorsBefore = eng.traceLog().errorCount();
    loadFirstScene(eng, args.scene);
    if (eng.sceneName() != args.scene) {
        if (eng.traceLog().errorCount() == errorsBefore)
            std::fprintf(stderr, "kubiko: screenshot: scene %s not loaded\n", args.scene.c_str());
        return 1;
    }
    FrameStats stats;
    const long frames = std::lround(args.after * eng.options().frameRate);
    for (long i = 0; i < frames && !eng.quitRequested(); ++i) {
        eng.step();
        stats.frame(sdl);
    }
    stats.write(sdl);
    sdl.render(eng);
    std::string why;
    if (!sdl.savePng(args.screenshot, why)) {
        std::fprintf(stderr, "kubiko: screenshot: cannot write %s: %s\n", args.screenshot.c_str(),
                     why.c_str());
        return 1;
    }
    return 0;
}

#endif

} // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write fails (EFBIG), and says so, rather than killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    Args args = parse(argc, argv);
    if (!args.error.empty()) {
        std::FILE* out = args.error == "help" ? stdout : stderr;
        if (args.error != "help") std::fprintf(stderr, "kubiko: %s\n", args.error.c_str());
        std::fputs(kUsage, out);
        return args.error == "help" ? 0 : 2;
    }
    if (args.headless) return runHeadless(args);
#if KUBIKO_HAVE_SDL
    quitting::install();
    if (!args.screenshot.empty()) return runScreenshot(args);
    return runWindow(args);
#else
    std::fprintf(stderr, "kubiko: built without SDL: only --headless runs\n");
    return 2;
#endif
}
