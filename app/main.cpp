// kubiko: the game. With no flags it opens a window; with --headless it runs on
// simulated time with no window and no sound card, and speaks the automation
// protocol on standard input/output (--driver speaks it in the window too);
// --screenshot renders a scene offscreen into a PNG. Quiet unless something is wrong:
// the game's own log lines reach stderr only with --verbose.
#include "engine/assets.h"
#include "engine/backend/backend.h"
#include "engine/driver/driver.h"
#include "engine/driver/line_reader.h"
#include "engine/engine.h"
#include "engine/language.h"
#include "engine/prefs.h"
#include "game_types.h"

#include <cctype>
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
#include <random>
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
    bool fullscreen = false, mute = false, driver = false, verbose = false;
    bool seedGiven = false;
    int width = 0, height = 0; // 0: the mode's default
    std::string screenshot, scene;
    double after = 1;
    bool prefsChosen = false;
    engine::EngineOptions engine;
    std::string error;
};

const char* kUsage =
    "usage: kubiko [OPTION]...\n"
    "Short games for young children. With no option it opens a window and plays.\n"
    "  --fullscreen          play full screen\n"
    "  --size WxH            the window's size in pixels (at most the screen's), or the screenshot's\n"
    "  --mute                play without sound\n"
    "  --scene NAME          start at the scene NAME instead of the first one\n"
    "  --driver              also read driver commands on standard input in the window\n"
    "  --headless            no window, no sound, simulated time: driver commands in, trace out\n"
    "  --screenshot FILE.png draw a scene offscreen into FILE.png and exit (no display needed)\n"
    "  --after SECONDS       with --screenshot: play that long before drawing (default 1)\n"
    "  --seed N              seed the random numbers: the same seed plays the same game\n"
    "  --lang CODE           speak en, de, fr, es or it, not the settings' or the locale's language\n"
    "  --prefs FILE          keep the preferences in FILE (default ~/.local/share/kubiko/prefs.json)\n"
    "  --config FILE         read the build settings from FILE, not the assets' settings.json\n"
    "  --assets DIR          the built asset tree (default: the one installed or built with kubiko)\n"
    "  --verbose             also print the game's log (adverts, renderer, sound) on stderr\n"
    "  --version             print the version and exit\n"
    "  -h, --help            print this help and exit\n";

namespace fs = std::filesystem;

// The assets of an installed kubiko are found from where it is installed (PREFIX/bin/kubiko
// -> PREFIX/share/kubiko), those of a build tree beside it (build/PRESET/app/kubiko ->
// build/PRESET/assets); the first that holds a manifest wins.
std::string defaultAssetRoot(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::weakly_canonical(fs::absolute(argv0, ec), ec);
    const fs::path installed = (exe.parent_path() / KUBIKO_DATA_FROM_BIN).lexically_normal();
    const fs::path built = exe.parent_path().parent_path() / "assets";
    if (fs::is_regular_file(installed / "manifest.json", ec)) return installed.string();
    if (fs::is_regular_file(built / "manifest.json", ec)) return built.string();
    // Neither: name the one this copy would have, for the message that there are none.
    return (exe.parent_path().filename() == "bin" ? installed : built).string();
}

// The options that take a value, each checked as it is read.
void takeSeed(Args& a, const std::string& v) {
    char* end = nullptr;
    a.engine.seed = std::strtoull(v.c_str(), &end, 10);
    a.seedGiven = true;
    if (v.empty() || *end) a.error = "--seed needs a whole number";
}

void takeLanguage(Args& a, const std::string& v) {
    a.engine.language = v;
    a.engine.languageFixed = true;
    if (a.error.empty() && !engine::language::known(v)) {
        a.error = "--lang takes one of";
        for (const auto& c : engine::language::codes())
            a.error += " " + c;
        a.error += " (got '" + v + "')";
    }
}

void takeSize(Args& a, const std::string& v) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384)
        a.error = "--size needs WIDTHxHEIGHT, each from 64 to 16384 (got '" + v + "')";
    a.width = w;
    a.height = h;
}

void takeAfter(Args& a, const std::string& v) {
    char* end = nullptr;
    a.after = std::strtod(v.c_str(), &end);
    if (v.empty() || *end || !(a.after >= 0) || a.after > 3600)
        a.error = "--after needs seconds from 0 to 3600";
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
            takeSeed(a, value("a number"));
        } else if (f == "--prefs") {
            a.engine.prefsFile = value("a file");
            a.prefsChosen = true;
        } else if (f == "--lang") {
            takeLanguage(a, value("a language code"));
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
        } else if (f == "--verbose") {
            a.verbose = true;
        } else if (f == "--size") {
            takeSize(a, value("WIDTHxHEIGHT"));
        } else if (f == "--screenshot") {
            a.screenshot = value("a PNG file");
        } else if (f == "--scene") {
            a.scene = value("a scene name");
        } else if (f == "--after") {
            takeAfter(a, value("seconds"));
        } else if (f == "--help" || f == "-h") {
            a.error = "help";
        } else if (f == "--version") {
            a.error = "version";
        } else {
            a.error = "unknown option " + f + " (kubiko --help lists the options)";
        }
        if (!a.error.empty()) break;
    }
    // PNG is all it writes; another name would promise another format.
    if (a.error.empty() && !a.screenshot.empty()) {
        std::string ext = fs::path(a.screenshot).extension().string();
        for (char& c : ext)
            c = char(std::tolower((unsigned char)c));
        if (ext != ".png")
            a.error = "--screenshot writes a PNG picture: give it a name ending in .png (got '" +
                      a.screenshot + "')";
    }
    // A child's game speaks the system's language; the headless driver speaks English unless
    // told, so that what it plays does not depend on the machine it runs on.
    if (!a.engine.languageFixed && !a.headless) a.engine.language = engine::language::fromEnvironment();
    if (a.error.empty() && a.headless && (!a.screenshot.empty() || a.driver || a.fullscreen))
        a.error = "--headless has no window: --screenshot, --driver and --fullscreen do not go with it";
    return a;
}

// A window or a screenshot needs a scene to show, the headless driver at least an asset tree;
// what is missing is said at once, before any window opens, rather than leaving an empty
// window up for ever or answering every command of a session with an empty scene.
bool scenesFound(const Args& a) {
    const std::string& root = a.engine.assetRoot;
    // The engine reports its faults; with no scene asked for, only the build list matters here.
    const engine::AssetStore store(
        root, [](const std::string&) {}, a.scene.empty());
    std::error_code ec;
    const bool tree =
        fs::is_regular_file(root + "/manifest.json", ec) || fs::is_directory(root + "/scenes", ec);
    if (!tree) {
        std::fprintf(stderr,
                     "kubiko: no game assets in %s: build them in the source tree with "
                     "'cmake --build --preset release --target kubiko_assets' (scripts/play does it), "
                     "or give --assets the folder of a built asset tree\n",
                     root.c_str());
        return false;
    }
    if (a.scene.empty()) {
        if (a.headless || !store.buildList().empty()) return true;
        std::fprintf(
            stderr,
            "kubiko: no scenes in %s: its scenes/build.json lists none; give --assets the folder of a "
            "built asset tree\n",
            root.c_str());
        return false;
    }
    if (engine::AssetStore::validKey(a.scene) && fs::is_regular_file(store.scenePath(a.scene), ec))
        return true;
    std::string names;
    for (const std::string& n : store.buildList())
        names += (names.empty() ? "" : ", ") + n;
    std::fprintf(stderr, "kubiko: no scene %s in %s: --scene takes one of %s\n", a.scene.c_str(),
                 root.c_str(), names.empty() ? "its scenes/*.json names" : names.c_str());
    return false;
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Said once at start where the preferences would not last, with the way out: a new user
// learns it before a setting is lost, not from a save that fails later.
void warnAboutPrefs(const Args& a) {
    const std::string& file = a.engine.prefsFile;
    if (file.empty()) return;
    std::error_code ec;
    const fs::path abs = fs::absolute(file, ec);
    if (ec) return; // no working folder: the store's own messages say what fails
    if (!a.prefsChosen && !envSet("XDG_DATA_HOME") && !envSet("HOME"))
        std::fprintf(stderr,
                     "kubiko: HOME is not set, so the preferences go to %s; give --prefs FILE to keep them "
                     "elsewhere\n",
                     abs.c_str());
    // The folders that do not exist yet are made at the first save, inside the nearest one that does.
    fs::path dir = abs.parent_path();
    while (dir.has_relative_path() && !fs::exists(dir, ec))
        dir = dir.parent_path();
    if (::access(dir.c_str(), W_OK) != 0)
        std::fprintf(stderr,
                     "kubiko: the preferences cannot be saved in %s (%s): they last until the game "
                     "closes; give --prefs FILE to keep them elsewhere\n",
                     dir.c_str(), std::strerror(errno));
}

// A given name wins, then the first entry of the build list; with neither, no load is asked for.
// The pending load is applied here and not left to a later step, because callers look at
// sceneName() straight afterwards.
void loadFirstScene(engine::Engine& eng, const std::string& scene) {
    if (!scene.empty())
        eng.loadScene(scene);
    else if (!eng.buildList().empty())
        eng.loadScene(0);
    eng.applyPendingLoad();
}

int runHeadless(Args& args) {
    if (!scenesFound(args)) return 2;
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
        // Unset or empty, the variable leaves file_ empty, which turns both frame() and write()
        // into no-ops.
        if (const char* f = std::getenv("KUBIKO_FRAME_STATS")) file_ = f;
    }
    // Call after a step, since it reads the time of the latest frame. One double is kept per frame
    // until the end, so a long run with timings on grows in memory.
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
    // False means that no line is ready now, which is not the same as the end of input: call again
    // on the next frame. Chunks are read until a line is complete or poll, with its zero timeout,
    // finds nothing waiting.
    bool next(std::string& line) {
        while (true) {
            if (lines_.next(line)) return true;
            if (eof_) return false;
            pollfd p{0, POLLIN, 0};
            // A closed pipe can report POLLHUP without POLLIN. It must still be read, because the
            // read returning 0 is what sets eof_.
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

// Settings shared by the window and the screenshot; each caller then changes what differs. parse()
// sets width and height together, so testing the width is enough, and without --size the backend's
// own defaults stay.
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

// A child who plays twice meets a new sum at the gate and a new first game: a window plays
// from a seed of its own unless one is given. Short, so that it is easy to type back.
uint64_t freshSeed() {
    uint64_t s = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device dev;
        s ^= (uint64_t(dev()) << 32) | dev();
    } catch (const std::exception&) {
        // No entropy device: the clock alone still differs from launch to launch.
    }
    s ^= s >> 33;
    s *= 0xff51afd7ed558ccdULL;
    s ^= s >> 33;
    return 1 + s % 999999999;
}

int runWindow(Args& args) {
    engine::SdlOptions o = sdlOptions(args);
    if (!args.seedGiven) args.engine.seed = freshSeed();
    // A scripted session runs on the same fixed step as the headless one, shown as it goes.
    o.fixedStep = args.driver;
    o.pauseWhenAway = !args.driver;
    // A scene shows at once, its pictures as they are rasterised; a backdrop is waited for.
    o.rasterInBackground = true;
    if (!scenesFound(args)) return 2;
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
    if (!sdl.audio() && !args.mute)
        std::fprintf(
            stderr,
            "kubiko: no sound device (%s): playing without sound; check that the sound server "
            "(PipeWire or PulseAudio) runs and a speaker is connected, or choose one with "
            "SDL_AUDIODRIVER=pulseaudio, pipewire or alsa; --mute plays silently without this line\n",
            sdl.audioError().c_str());
    eng.traceLog().setEchoToStderr(true, args.verbose);
    std::unique_ptr<engine::Driver> driver;
    if (args.driver) driver = std::make_unique<engine::Driver>(eng);
    loadFirstScene(eng, args.scene);
    // The load's own error lines have said why.
    if (eng.sceneName().empty() || (!args.scene.empty() && eng.sceneName() != args.scene)) return 1;
    // Said before the first frame, so that any session can be played again with --seed.
    eng.log("seed " + std::to_string(eng.random().seed()));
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
    if (!scenesFound(args)) return 2;
    auto backend = std::make_unique<engine::SdlBackend>(o);
    if (!backend->ok()) {
        std::fprintf(stderr, "kubiko: screenshot: %s\n", backend->error().c_str());
        return 1;
    }
    engine::SdlBackend& sdl = *backend;
    engine::Registry registry;
    registerAllTypes(registry);
    engine::Engine eng(registry, args.engine, std::move(backend));
    eng.traceLog().setEchoToStderr(true, args.verbose);
    if (args.scene.empty()) args.scene = eng.buildList().front(); // the game as it starts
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
    if (args.error == "version") {
        std::printf("kubiko %s\n", KUBIKO_VERSION);
        return 0;
    }
    if (args.error == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!args.error.empty()) {
        std::fprintf(stderr, "kubiko: %s\n", args.error.c_str());
        return 2;
    }
    warnAboutPrefs(args);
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
