// Figures of the built game, measured in-process for scripts/bench (not a test):
//
//   kubiko_figures startup --t0 NS            first frame and "MainMenu" taking touches
//   kubiko_figures loads [--runs N]           every scene: file read to first frame, cold and warm
//   kubiko_figures cycle [--cycles N] [--window] [--headless] [--seed N]
//                                             play cycles by the scripted player; frame times
//                                             by scene, wall against simulated time, memory
//
// Offscreen (dummy video, software renderer) at 1920x1080 unless --window or --headless.
// Each sample is one line "KIND key value...", read by scripts/bench.
#include "engine/backend/sdl/raster_cache.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "games/blocks/cycle.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace blocks_test;

namespace {

struct Options {
    std::string mode;
    int64_t t0 = 0;
    int runs = 5, cycles = 1, seed = 5;
    bool window = false, headless = false;
};
Options opts;

int64_t realtimeNanos() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// VmHWM and VmRSS of this process in kB.
std::pair<long, long> memoryKb() {
    std::ifstream in("/proc/self/status");
    long hwm = 0, rss = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0) hwm = std::stol(line.substr(6));
        if (line.rfind("VmRSS:", 0) == 0) rss = std::stol(line.substr(6));
    }
    return {hwm, rss};
}

// The window backend, keeping each frame's update-and-draw time with the scene it showed.
class TimedBackend : public engine::SdlBackend {
  public:
    using SdlBackend::SdlBackend;
    void present(engine::Engine& e) override {
        SdlBackend::present(e);
        const bool loaded = e.sceneName() != lastScene_;
        lastScene_ = e.sceneName();
        if (recording) frames.push_back({lastScene_, lastFrameMicros(), loaded});
    }
    struct Frame {
        std::string scene;
        double micros;
        bool load; // the frame that built the scene
    };
    std::vector<Frame> frames;
    bool recording = false;

  private:
    std::string lastScene_;
};

engine::SdlOptions sdlOptions() {
    engine::SdlOptions o;
    o.width = 1920;
    o.height = 1080;
    o.offscreen = !opts.window;
    o.fixedStep = true;
    o.pauseWhenAway = false;
    o.pace = false;
    o.mute = true;
    o.rasterInBackground = true; // as the app draws in a window
    if (opts.window) o.iconKey = "UI/app_icon";
    // As the app keeps them; the benchmark points XDG_CACHE_HOME at a folder of its own.
    if (opts.window) o.rasterFolder = engine::RasterCache::defaultFolder();
    return o;
}

// A harness on the built assets whose engine draws through `backend` (none: headless).
TimedBackend* startWith(Harness& h, bool withBackend) {
    TimedBackend* timed = nullptr;
    std::unique_ptr<engine::Backend> backend;
    if (withBackend) {
        auto b = std::make_unique<TimedBackend>(sdlOptions());
        if (!b->ok()) {
            ADD_FAILURE() << "no window: " << b->error();
            return nullptr;
        }
        // The scripted player is the only input: a pointer resting over the window must not move the touch.
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                            SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION, SDL_KEYDOWN, SDL_KEYUP})
            SDL_EventState(type, SDL_IGNORE);
        timed = b.get();
        backend = std::move(b);
    }
    h.stop();
    h.engine = std::make_unique<engine::Engine>(h.registry, h.options, std::move(backend));
    h.driver = std::make_unique<engine::Driver>(*h.engine);
    if (!h.engine->buildList().empty()) h.engine->loadScene(0);
    h.engine->applyPendingLoad();
    return timed;
}

// Process start to the first shown frame, and to the main menu able to take a touch:
// the first frame after its load has started every component. The start-up scene's
// wait runs unpaced here; the time its frames took is given apart so it can be taken off.
void startup() {
    const int64_t built = realtimeNanos();
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    TimedBackend* b = startWith(h, true);
    if (!b) return;
    engine::Engine& e = *h.engine;
    const int64_t engineUp = realtimeNanos();
    double waitSeconds = 0;
    bool firstDone = false;
    for (int i = 0; i < 600 && e.sceneName() != "MainMenu"; ++i) {
        const auto a = std::chrono::steady_clock::now();
        e.step();
        if (firstDone && e.sceneName() != "MainMenu")
            waitSeconds += seconds(a, std::chrono::steady_clock::now());
        firstDone = true;
    }
    const int64_t ready = realtimeNanos();
    if (e.sceneName() != "MainMenu") ADD_FAILURE() << "no main menu after 10 s: " << e.sceneName();
    std::printf("startup first_frame_ms %.3f menu_ready_ms %.3f wait_frames_ms %.3f setup_ms %.3f\n",
                double(b->firstPresentNanos() - opts.t0) / 1e6, double(ready - opts.t0) / 1e6,
                waitSeconds * 1e3, double(engineUp - built) / 1e6);
}

std::vector<std::string> allScenes(engine::Engine& e) {
    std::vector<std::string> names = e.buildList();
    std::ifstream in(std::string(KUBIKO_BUILT_ASSETS) + "/manifest.json");
    const engine::json m = engine::json::parse(in, nullptr, false);
    if (m.is_object() && m.contains("scenes") && m["scenes"].is_object())
        for (auto& [name, file] : m["scenes"].items())
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

// Each scene loaded over the main menu: the frame that reads its file, builds it and draws
// it, with every raster dropped first (a miss) and again with the rasters of a moment ago.
void loads() {
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    TimedBackend* b = startWith(h, true);
    if (!b) return;
    engine::Engine& e = *h.engine;
    fixLineLengths(h);
    run(h, "wait 1.1");
    // The load frame; `ready`: until the first frame drawn with every picture it asked for.
    auto timedLoad = [&](const std::string& name, double& ready) {
        e.loadScene(name);
        const auto a = std::chrono::steady_clock::now();
        e.step();
        const double ms = seconds(a, std::chrono::steady_clock::now()) * 1e3;
        if (e.sceneName() != name) ADD_FAILURE() << "scene " << name << " not loaded";
        for (int i = 0; i < 600 && b->picturesLeftOut() > 0; ++i)
            e.step();
        ready = seconds(a, std::chrono::steady_clock::now()) * 1e3;
        return ms;
    };
    for (const std::string& name : allScenes(e)) {
        for (int r = 0; r < opts.runs; ++r) {
            // From the menu each time, as a child reaches a scene.
            e.loadScene("MainMenu");
            e.step();
            h.driver->frames(30);
            b->dropDrawCaches();
            double missReady = 0, hitReady = 0;
            const double miss = timedLoad(name, missReady);
            h.driver->frames(30);
            e.loadScene("MainMenu");
            e.step();
            h.driver->frames(5);
            const double hit = timedLoad(name, hitReady);
            std::printf("load %s miss_ms %.3f hit_ms %.3f miss_ready_ms %.3f hit_ready_ms %.3f\n",
                        name.c_str(), miss, hit, missReady, hitReady);
        }
    }
}

// In a window every advert request fills, and the panel takes every touch until it is
// closed: the grown-up beside the child closes each one.
int advertsClosed = 0;
bool closeAdvert(Harness& h) {
    if (!h.engine->findPath("Adverts/AdPanel")) return false;
    tap(h, "Adverts/AdPanel/Close");
    run(h, "frames 1");
    ++advertsClosed;
    return true;
}

// From "GameEnd" to the main menu: through the review prompt ("Later") while it still
// comes after the celebration, else the home button; then a few seconds in the menu, where
// a child coming back may be shown an advert. False when the menu is not reached.
bool goHome(Harness& h) {
    std::string actedIn; // each screen's answer is given once
    for (double t = 0; t < 20; t += 0.25) {
        if (closeAdvert(h)) continue;
        const std::string now = sceneNow(h);
        if (now == "MainMenu") break;
        if (now != actedIn) {
            if (now == "ParentGate" && answerGate(h)) actedIn = now;
            if (now == "Review" && tap(h, "UI Root/Prompt/Later")) actedIn = now;
        }
        // Past the celebration with no prompt: it has been put off often enough in this run.
        if (now == "GameEnd" && t >= 6 && actedIn != now && tap(h, "UI Root/Home")) actedIn = now;
        run(h, "wait 0.25");
    }
    for (double t = 0; t < 3; t += 0.25) {
        closeAdvert(h);
        run(h, "wait 0.25");
    }
    closeAdvert(h);
    return sceneNow(h) == "MainMenu";
}

// Play cycles as the play-cycle test does them; then each scene outside the cycle for a few seconds.
void cycle() {
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    TimedBackend* b = startWith(h, !opts.headless);
    if (!opts.headless && !b) return;
    fixLineLengths(h);
    run(h, "wait 1.1");
    run(h, "seed " + std::to_string(opts.seed));
    std::printf("memory start hwm_kb %ld rss_kb %ld\n", memoryKb().first, memoryKb().second);
    // Frame times are reported offscreen only; in a window their log would be memory the
    // benchmark itself holds, half a megabyte a cycle, counted as the app's.
    if (b) b->recording = !opts.window;
    for (int c = 0; c < opts.cycles; ++c) {
        transcript().clear();
        const CycleResult r = playCycle(h);
        if (r.order.size() != 16u) {
            ADD_FAILURE() << "cycle " << c + 1 << " did not finish";
            return;
        }
        std::printf("cycle %d simulated_s %.3f wall_s %.6f\n", c + 1, r.simulated, r.wall);
        if (!goHome(h)) {
            ADD_FAILURE() << "not home after cycle " << c + 1 << ": " << sceneNow(h);
            return;
        }
        const auto [hwm, rss] = memoryKb();
        std::printf("memory cycle%d hwm_kb %ld rss_kb %ld objects %zu textures %zu adverts %d\n", c + 1, hwm,
                    rss, h.engine->objectCount(), b ? b->cachedTextures() : size_t(0), advertsClosed);
        for (auto& l : transcript())
            if (l.find("] error ") != std::string::npos) std::printf("error %s\n", l.c_str());
        std::fflush(stdout);
    }
    if (b && !opts.window) {
        // The scenes no cycle shows, each for a few seconds from the menu.
        for (const std::string& name : allScenes(*h.engine)) {
            bool seen = false;
            for (auto& f : b->frames)
                seen = seen || f.scene == name;
            if (seen || name == "Startup") continue;
            h.engine->loadScene(name);
            h.driver->waitSeconds(3);
            h.engine->loadScene("MainMenu");
            h.driver->frames(2);
        }
        for (auto& f : b->frames)
            std::printf("frame %s %.1f%s\n", f.scene.c_str(), f.micros, f.load ? " load" : "");
    }
}

TEST(Figures, Run) {
    ASSERT_TRUE(missingScenes().empty()) << "scenes not built: " << missingScenes();
    if (opts.mode == "startup")
        startup();
    else if (opts.mode == "loads")
        loads();
    else if (opts.mode == "cycle")
        cycle();
    else
        FAIL() << "unknown mode " << opts.mode;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--t0")
            opts.t0 = std::stoll(next());
        else if (a == "--runs")
            opts.runs = std::stoi(next());
        else if (a == "--cycles")
            opts.cycles = std::stoi(next());
        else if (a == "--seed")
            opts.seed = std::stoi(next());
        else if (a == "--window")
            opts.window = true;
        else if (a == "--headless")
            opts.headless = true;
        else if (opts.mode.empty())
            opts.mode = a;
        else {
            std::fprintf(stderr, "kubiko_figures: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
