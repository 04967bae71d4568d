// The windowed binary on a real X server (Xvfb, with no window manager), driven by real key
// presses and clicks (xdotool) and looked at through the server's own screen image:
// - every window launch plays from a seed of its own, said in its log, and --seed repeats it;
// - one press of Escape in a game goes home and the app plays on; a new press there quits;
// - full screen and a resized window draw and take clicks at the size that is really shown;
// - real Tab and Enter presses move the focus ring, drawn round the button, and press it.
#if KUBIKO_HAVE_SDL
#include "engine/input.h"
#include "sdl/child_process.h"
#include "sdl/fit_scene.h"
#include "support.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace testing_support;

namespace {

using Clock = std::chrono::steady_clock;

// The game's binary on that server, with its own prefs and caches and a silent sound driver.
std::unique_ptr<Child> launch(const XServer& x, const TempDir& dir, const std::string& args) {
    std::vector<std::string> env =
        environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "XDG_CACHE_HOME",
                     "XDG_DATA_HOME", "LSAN_OPTIONS"},
                    {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy", "XDG_CACHE_HOME=" + dir.file("cache"),
                     "XDG_DATA_HOME=" + dir.file("data")});
#ifdef KUBIKO_SANITIZED
    // SDL on X opens the session bus, whose library keeps a buffer to the end; ours are still checked.
    dir.write("lsan.supp", "leak:libdbus-1.so\n");
    env.push_back("LSAN_OPTIONS=suppressions=" + dir.file("lsan.supp"));
#endif
    std::vector<std::string> argv{KUBIKO_BINARY, "--mute", "--prefs", dir.file("prefs.json")};
    std::string word;
    for (char c : args + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            argv.push_back(word);
            word.clear();
        }
    }
    return std::make_unique<Child>(argv, env);
}

struct WindowSession : ::testing::Test {
    TempDir dir;
    std::unique_ptr<XServer> x;

    void SetUp() override {
        // An app that has ended makes a failed send, not the end of the test run.
        std::signal(SIGPIPE, SIG_IGN);
        if (!XServer::available()) GTEST_SKIP() << "no Xvfb on this machine (scripts/bootstrap installs it)";
        x = std::make_unique<XServer>("1920x1080x24", dir.file("fb"));
        ASSERT_FALSE(x->display().empty()) << "Xvfb did not start:\n" << x->serverOutput();
    }
    // Real presses and clicks come through xdotool.
    static bool noXdotool() { return findTool("xdotool").empty(); }
    // The one window of the game on this server (it has no other), once it is there.
    std::string windowId() const { return x->tool("xdotool search --sync --onlyvisible --name ^Kubiko$"); }
};

const std::string kDemo = std::string("--assets ") + KUBIKO_FIXTURES + "/driver_demo";

// The seed a window launch says it plays from.
long long launchSeed(const XServer& x, const TempDir& dir, const std::string& args) {
    auto app = launch(x, dir, kDemo + " --verbose " + args); // the log is quiet without it
    if (app->waitFor("log seed ", 10))
        EXPECT_TRUE(app->waitFor("\n", 5, app->output().find("log seed ")));
    else
        ADD_FAILURE() << "no seed said:\n" << app->output();
    app->signal(SIGTERM); // as a desktop closes it
    EXPECT_EQ(app->exitWithin(20), 0) << app->output();
    const size_t at = app->output().find("log seed ");
    return at == std::string::npos ? -1 : std::atoll(app->output().c_str() + at + 9);
}

TEST_F(WindowSession, EachWindowLaunchSaysItsOwnSeedAndSeedRepeatsOne) {
    const long long a = launchSeed(*x, dir, ""), b = launchSeed(*x, dir, "");
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b) << "two launches played the same game";
    EXPECT_EQ(launchSeed(*x, dir, "--seed 5"), 5);
    EXPECT_EQ(launchSeed(*x, dir, "--seed 5"), 5);
}

// A hand holds the key for a good part of a second; the menu arrives while it is down.
TEST_F(WindowSession, OneEscapeInAGameGoesHomeAndTheAppPlaysOnANewOneQuits) {
    if (noXdotool()) GTEST_SKIP() << "no xdotool on this machine (scripts/bootstrap installs it)";
    auto app = launch(*x, dir, "--driver --size 960x540");
    app->send("wait 1.2");
    app->send("load BreakByColour");
    app->send("frames 5");
    app->send("scene");
    ASSERT_TRUE(app->waitFor("= BreakByColour", 60)) << app->output();
    const std::string id = windowId();
    ASSERT_FALSE(id.empty());
    x->tool("xdotool windowfocus --sync " + id);
    x->tool("xdotool keydown Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    x->tool("xdotool keyup Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const size_t from = app->output().size();
    app->send("scene");
    ASSERT_TRUE(app->waitFor("= MainMenu", 20, from)) << app->output().substr(from);
    EXPECT_TRUE(app->running()) << "the press that went home also quit";
    EXPECT_EQ(app->output().find("] quit"), std::string::npos);

    x->tool("xdotool key Escape");
    EXPECT_EQ(app->exitWithin(20), 0) << "a new press in the menu quits";
}

// ----------------------------------------------------------------- size

// A green backdrop, red markers in three corners of the 4:3 middle and a yellow button in the
// fourth, which sounds the speaker.
void writeFitScene(const TempDir& dir) {
    dir.write("fit/pictures/red.svg", squareSvg("#ff0000"));
    dir.write("fit/pictures/yellow.svg", squareSvg("#ffff00"));
    dir.write("fit/pictures/green.svg", squareSvg("#00ff00"));
    dir.write("fit/manifest.json", R"({"assets": {
        "Test/red": {"kind": "picture", "file": "pictures/red.svg", "width": 100, "height": 100},
        "Test/yellow": {"kind": "picture", "file": "pictures/yellow.svg", "width": 100, "height": 100},
        "Test/green": {"kind": "picture", "file": "pictures/green.svg", "width": 100, "height": 100},
        "SoundFx/pop": {"kind": "audio", "file": "", "length": 0.25}}})");
    dir.write("fit/scenes/build.json", R"(["Fit"])");
    dir.write(
        "fit/scenes/Fit.json",
        fitScene(R"(  {"name": "Speaker", "components": [{"type": "AudioSource", "clip": "SoundFx/pop"}]},
  {"name": "Button", "position": [-680, 500, 0],
   "components": [{"type": "Picture", "picture": "Test/yellow", "size": [60, 60], "catchTouches": true},
                  {"type": "Button", "onClick": [{"target": "Speaker", "op": "Play"}]}]})"));
}

constexpr uint32_t kBlack = 0x000000;

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
};

// Where the server has the window: xdotool's --shell lines X=, Y=, WIDTH=, HEIGHT=.
Geometry geometryOf(const XServer& x, const std::string& id) {
    Geometry g;
    const std::string s = x.tool("xdotool getwindowgeometry --shell " + id);
    auto value = [&](const char* key) {
        const size_t at = s.find(std::string("\n") + key + "=");
        return at == std::string::npos ? -1 : std::atoi(s.c_str() + at + std::strlen(key) + 2);
    };
    g.x = s.rfind("X=", 0) == 0 ? std::atoi(s.c_str() + 2) : value("X");
    g.y = value("Y");
    g.w = value("WIDTH");
    g.h = value("HEIGHT");
    return g;
}

TEST_F(WindowSession, AWindowDrawsAndTakesClicksAtTheSizeItReallyHas) {
    if (noXdotool()) GTEST_SKIP() << "no xdotool on this machine (scripts/bootstrap installs it)";
    writeFitScene(dir);
    struct Case {
        const char* what;
        std::string args;
        int resizeW, resizeH; // 0: left as it opens
        int wantW, wantH;
    } cases[] = {
        {"full screen asked from a smaller window, no window manager", "--fullscreen --size 1280x720", 0, 0,
         1920, 1080},
        {"window made square", "--size 1280x720", 800, 800, 800, 800},
        {"window made wide and low", "--size 1280x720", 1500, 500, 1500, 500},
        {"window left as it opens", "--size 1024x768", 0, 0, 1024, 768},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = launch(*x, dir, "--driver --assets " + dir.file("fit") + " " + c.args);
        app->send("frames 1");
        ASSERT_TRUE(app->waitFor("\nok\n", 30)) << app->output();
        const std::string id = windowId();
        ASSERT_FALSE(id.empty());
        if (c.resizeW)
            x->tool("xdotool windowsize --sync " + id + " " + std::to_string(c.resizeW) + " " +
                    std::to_string(c.resizeH));
        const Geometry g = geometryOf(*x, id);
        EXPECT_EQ(g.w, c.wantW);
        EXPECT_EQ(g.h, c.wantH);

        // What the camera says is where, for the window as it is.
        engine::Camera cam;
        cam.setScreenSize(g.w, g.h);
        struct Spot {
            const char* what;
            float ux, uy;
            int dx, dy; // or a pixel of the window, from its top left corner
            uint32_t want;
        };
        std::vector<Spot> spots = {
            {"top right marker", 680, 500, 0, 0, kRed},
            {"bottom left marker", -680, -500, 0, 0, kRed},
            {"bottom right marker", 680, -500, 0, 0, kRed},
            {"button", -680, 500, 0, 0, kYellow},
            {"centre", 0, 0, 0, 0, kGreen},
            {"window's top left corner", NAN, 0, 2, 2, kGreen},
            {"window's bottom right corner", NAN, 0, g.w - 3, g.h - 3, kGreen},
            {"window's top right corner", NAN, 0, g.w - 3, 2, kGreen},
            {"window's bottom left corner", NAN, 0, 2, g.h - 3, kGreen},
        };
        if (g.x + g.w + 3 < 1920) spots.push_back({"right of the window", NAN, 0, g.w + 3, g.h / 2, kBlack});
        auto where = [&](const Spot& s) {
            if (std::isnan(s.ux)) return std::pair{g.x + s.dx, g.y + s.dy};
            const engine::Vec3 p = cam.worldToScreen({s.ux, s.uy, 0});
            return std::pair{g.x + int(p.x), g.y + int(p.y)};
        };
        // The window draws a few frames after it is resized, its pictures as they are ready.
        std::string wrong;
        const auto end = Clock::now() + std::chrono::seconds(20);
        do {
            wrong.clear();
            std::vector<uint32_t> px;
            int sw = 0, sh = 0;
            if (!x->grab(px, sw, sh)) {
                wrong = "no screen image";
            } else {
                for (auto& s : spots) {
                    auto [px_x, px_y] = where(s);
                    const uint32_t got = px_x >= 0 && px_y >= 0 && px_x < sw && px_y < sh
                                             ? px[size_t(px_y) * size_t(sw) + size_t(px_x)]
                                             : 0xdeadbeef;
                    if (!near(got, s.want)) {
                        char line[160];
                        std::snprintf(line, sizeof line, "%s at %d,%d: #%06x, wanted #%06x\n", s.what, px_x,
                                      px_y, got, s.want);
                        wrong += line;
                    }
                }
            }
            if (!wrong.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (!wrong.empty() && Clock::now() < end);
        EXPECT_EQ(wrong, "");

        // A click where the button shows presses it.
        auto [bx, by] = where(spots[3]);
        const size_t from = app->output().size();
        x->tool("xdotool mousemove --sync " + std::to_string(bx) + " " + std::to_string(by) + " click 1");
        // The click reaches the app through the server: frames until it has been seen.
        bool played = false;
        for (int i = 0; i < 40 && !played; ++i) {
            const size_t before = app->output().size();
            app->send("frames 3");
            ASSERT_TRUE(app->waitFor("\nok\n", 20, before ? before - 1 : 0)) << app->output().substr(from);
            played = app->output().find("audio Speaker play SoundFx/pop", from) != std::string::npos;
        }
        EXPECT_TRUE(played) << app->output().substr(from);
        app->send("quit");
        EXPECT_EQ(app->exitWithin(20), 0) << app->output();
    }
}

// ----------------------------------------------------------------- keys

TEST_F(WindowSession, RealKeysMoveTheRingDrawnRoundTheButtonAndPressIt) {
    if (noXdotool()) GTEST_SKIP() << "no xdotool on this machine (scripts/bootstrap installs it)";
    writeFitScene(dir);
    auto app = launch(*x, dir, "--driver --assets " + dir.file("fit") + " --size 1280x720");
    app->send("frames 1");
    ASSERT_TRUE(app->waitFor("\nok\n", 30)) << app->output();
    const std::string id = windowId();
    ASSERT_FALSE(id.empty());
    x->tool("xdotool windowfocus --sync " + id);
    const Geometry g = geometryOf(*x, id);
    engine::Camera cam;
    cam.setScreenSize(g.w, g.h);
    // Frames until the app has seen what the server sent, or `want` has not come.
    auto until = [&](const std::string& want, size_t from) {
        for (int i = 0; i < 40; ++i) {
            const size_t before = app->output().size();
            app->send("frames 3");
            if (!app->waitFor("\nok\n", 20, before ? before - 1 : 0)) return false;
            if (app->output().find(want, from) != std::string::npos) return true;
        }
        return false;
    };
    size_t from = app->output().size();
    x->tool("xdotool key Tab");
    ASSERT_TRUE(until("] focus Button", from)) << app->output().substr(from);
    // Left of the button, out from its edge: the ring's dark rim and its bright middle.
    bool dark = false, bright = false;
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (!(dark && bright) && Clock::now() < end) {
        std::vector<uint32_t> px;
        int sw = 0, sh = 0;
        if (x->grab(px, sw, sh))
            for (float ux = -712; ux > -800; ux -= 1) {
                const engine::Vec3 p = cam.worldToScreen({ux, 500, 0});
                const int sx = g.x + int(p.x), sy = g.y + int(p.y);
                if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) continue;
                const uint32_t c = px[size_t(sy) * size_t(sw) + size_t(sx)];
                dark = dark || near(c, 0x2b1f3d);
                bright = bright || ((c >> 16) > 0xe0 && ((c >> 8) & 0xff) > 0xc0 && (c & 0xff) < 0xa0);
            }
        if (!(dark && bright)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(dark && bright) << "no ring round the button (dark " << dark << ", bright " << bright << ")";
    from = app->output().size();
    x->tool("xdotool key Return");
    EXPECT_TRUE(until("audio Speaker play SoundFx/pop", from)) << app->output().substr(from);
    app->send("quit");
    EXPECT_EQ(app->exitWithin(20), 0) << app->output();
}

} // namespace
#endif
