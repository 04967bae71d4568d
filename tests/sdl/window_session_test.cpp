// The windowed binary on a real X server (Xvfb, with no window manager), driven by real key
// presses and clicks (xdotool) and looked at through the server's own screen image:
// - every window launch plays from a seed of its own, said in its log, and --seed repeats it;
// - one press of Escape in a game goes home and the app plays on; a new press there quits;
// - full screen and a resized window draw and take clicks at the size that is really shown.
#if KUBIKO_HAVE_SDL
#include "engine/input.h"
#include "support.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace testing_support;

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point deadline(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The full path of a program on PATH, or "".
std::string findTool(const std::string& tool) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    size_t from = 0;
    while (from < dirs.size()) {
        const size_t to = std::min(dirs.find(':', from), dirs.size());
        const std::string f = dirs.substr(from, to - from) + "/" + tool;
        if (to > from && ::access(f.c_str(), X_OK) == 0) return f;
        from = to + 1;
    }
    return "";
}

// A program with its standard output and error merged into one pipe, read as it goes.
class Child {
  public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool keepFd = false,
          int fd = -1) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        std::vector<char*> args, vars;
        for (auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (auto& v : env)
            vars.push_back(const_cast<char*>(v.c_str()));
        vars.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            if (keepFd) ::fcntl(fd, F_SETFD, 0);
            // A test run that dies leaves no X server or window behind.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::execve(args[0], args.data(), vars.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Child() {
        if (in_ >= 0) ::close(in_);
        // Asked to end first, so that an X server takes its lock and socket with it.
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGTERM);
            if (wait(5) < 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
            }
        }
        if (out_ >= 0) ::close(out_);
    }
    bool started() const { return pid_ > 0; }
    void send(const std::string& line) {
        const std::string l = line + "\n";
        if (::write(in_, l.data(), l.size()) != ssize_t(l.size())) ADD_FAILURE() << "cannot send " << line;
    }
    void signal(int sig) { ::kill(pid_, sig); }
    // Reads until `want` has been printed since `from` (a position in out()); false after `seconds`.
    bool waitFor(const std::string& want, double seconds, size_t from = 0) {
        const Clock::time_point end = deadline(seconds);
        while (out_text_.find(want, from) == std::string::npos) {
            if (Clock::now() >= end || !readSome(end)) return false;
        }
        return true;
    }
    // The exit status, or -1 if it still runs after `seconds`.
    int wait(double seconds) {
        const Clock::time_point end = deadline(seconds);
        while (status_ < 0) {
            int st = 0;
            const pid_t r = ::waitpid(pid_, &st, WNOHANG);
            if (r == pid_) {
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
                break;
            }
            if (Clock::now() >= end) return -1;
            readSome(Clock::now() + std::chrono::milliseconds(20));
        }
        while (readSome(Clock::now() + std::chrono::milliseconds(50))) {
        }
        return status_;
    }
    bool running() {
        int st = 0;
        return status_ < 0 && ::waitpid(pid_, &st, WNOHANG) == 0;
    }
    const std::string& out() const { return out_text_; }

  private:
    bool readSome(Clock::time_point until) {
        const int ms = int(std::max<long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count()));
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        char buf[8192];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) return false;
        out_text_.append(buf, size_t(n));
        return true;
    }
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, status_ = -1;
    std::string out_text_;
};

// A bare X server of its own (no window manager), whose screen image lies in a file.
class XServer {
  public:
    explicit XServer(const TempDir& dir, const char* screen = "1920x1080x24") {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        fbdir_ = dir.file("fb");
        std::filesystem::create_directories(fbdir_);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.push_back(*e);
        server_ = std::make_unique<Child>(
            std::vector<std::string>{findTool("Xvfb"), "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     screen, "-nolisten", "tcp", "-fbdir", fbdir_, "-noreset"},
            env, true, fds[1]);
        ::close(fds[1]);
        // The server writes its display number once it takes clients.
        std::string number;
        const auto end = Clock::now() + std::chrono::seconds(15);
        char c = 0;
        pollfd p{fds[0], POLLIN, 0};
        while (Clock::now() < end && ::poll(&p, 1, 100) >= 0) {
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    const std::string& display() const { return display_; }
    std::string serverOutput() const { return server_ ? server_->out() : ""; }

    // The screen as the server holds it: 0xRRGGBB per pixel; false while it cannot be read.
    bool grab(std::vector<uint32_t>& px, int& w, int& h) const {
        std::ifstream f(fbdir_ + "/Xvfb_screen0", std::ios::binary);
        std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (d.size() < 100) return false;
        auto u32 = [&](size_t at) {
            return uint32_t(uint8_t(d[at])) << 24 | uint32_t(uint8_t(d[at + 1])) << 16 |
                   uint32_t(uint8_t(d[at + 2])) << 8 | uint32_t(uint8_t(d[at + 3]));
        };
        const uint32_t header = u32(0), byteOrder = u32(28), bpp = u32(44), line = u32(48), colours = u32(76);
        w = int(u32(16));
        h = int(u32(20));
        const size_t data = header + size_t(colours) * 12;
        if (bpp != 32 || d.size() < data + size_t(line) * size_t(h)) return false;
        px.assign(size_t(w) * size_t(h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto* p =
                    reinterpret_cast<const uint8_t*>(d.data() + data + size_t(y) * line + size_t(x) * 4);
                px[size_t(y) * size_t(w) + size_t(x)] =
                    byteOrder == 0 ? uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]
                                   : uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
            }
        return true;
    }

    // Runs an X client (xdotool) on this server; its output, trimmed.
    std::string tool(const std::string& args) const {
        std::string out;
        const std::string cmd = "DISPLAY=" + display_ + " timeout 10 " + args + " 2>&1";
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[512];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0)
                out.append(buf, n);
            pclose(p);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
            out.pop_back();
        return out;
    }

  private:
    std::string fbdir_, display_;
    std::unique_ptr<Child> server_;
};

// The game's binary on that server, with its own prefs and caches and a silent sound driver.
std::unique_ptr<Child> launch(const XServer& x, const TempDir& dir, const std::string& args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool drop = false;
        for (const char* k : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=",
                              "XDG_CACHE_HOME=", "XDG_DATA_HOME=", "LSAN_OPTIONS="})
            drop = drop || v.rfind(k, 0) == 0;
        if (!drop) env.push_back(v);
    }
    env.push_back("DISPLAY=" + x.display());
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("XDG_CACHE_HOME=" + dir.file("cache"));
    env.push_back("XDG_DATA_HOME=" + dir.file("data"));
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
        if (findTool("Xvfb").empty())
            GTEST_SKIP() << "no Xvfb on this machine (scripts/bootstrap installs it)";
        x = std::make_unique<XServer>(dir);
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
        EXPECT_TRUE(app->waitFor("\n", 5, app->out().find("log seed ")));
    else
        ADD_FAILURE() << "no seed said:\n" << app->out();
    app->signal(SIGTERM); // as a desktop closes it
    EXPECT_EQ(app->wait(20), 0) << app->out();
    const size_t at = app->out().find("log seed ");
    return at == std::string::npos ? -1 : std::atoll(app->out().c_str() + at + 9);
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
    ASSERT_TRUE(app->waitFor("= BreakByColour", 60)) << app->out();
    const std::string id = windowId();
    ASSERT_FALSE(id.empty());
    x->tool("xdotool windowfocus --sync " + id);
    x->tool("xdotool keydown Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    x->tool("xdotool keyup Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const size_t from = app->out().size();
    app->send("scene");
    ASSERT_TRUE(app->waitFor("= MainMenu", 20, from)) << app->out().substr(from);
    EXPECT_TRUE(app->running()) << "the press that went home also quit";
    EXPECT_EQ(app->out().find("] quit"), std::string::npos);

    x->tool("xdotool key Escape");
    EXPECT_EQ(app->wait(20), 0) << "a new press in the menu quits";
}

// ----------------------------------------------------------------- size

std::string squareSvg(const char* fill) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)") +
           R"(<rect x="0" y="0" width="100" height="100" fill=")" + fill + R"("/></svg>)";
}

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
    dir.write("fit/scenes/Fit.json", R"({"objects": [
  {"name": "Backdrop", "components": [{"type": "Picture", "picture": "Test/green", "size": [2400, 1080],
                                       "depth": -100}]},
  {"name": "TopRight", "position": [680, 500, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [60, 60]}]},
  {"name": "BottomLeft", "position": [-680, -500, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [60, 60]}]},
  {"name": "BottomRight", "position": [680, -500, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [60, 60]}]},
  {"name": "Speaker", "components": [{"type": "AudioSource", "clip": "SoundFx/pop"}]},
  {"name": "Button", "position": [-680, 500, 0],
   "components": [{"type": "Picture", "picture": "Test/yellow", "size": [60, 60], "catchTouches": true},
                  {"type": "Button", "onClick": [{"target": "Speaker", "op": "Play"}]}]}
]})");
}

constexpr uint32_t kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kYellow = 0xffff00;

bool near(uint32_t got, uint32_t want) {
    for (int sh : {16, 8, 0})
        if (std::abs(int((got >> sh) & 0xff) - int((want >> sh) & 0xff)) > 8) return false;
    return true;
}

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
        ASSERT_TRUE(app->waitFor("\nok\n", 30)) << app->out();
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
        const size_t from = app->out().size();
        x->tool("xdotool mousemove --sync " + std::to_string(bx) + " " + std::to_string(by) + " click 1");
        // The click reaches the app through the server: frames until it has been seen.
        bool played = false;
        for (int i = 0; i < 40 && !played; ++i) {
            const size_t before = app->out().size();
            app->send("frames 3");
            ASSERT_TRUE(app->waitFor("\nok\n", 20, before ? before - 1 : 0)) << app->out().substr(from);
            played = app->out().find("audio Speaker play SoundFx/pop", from) != std::string::npos;
        }
        EXPECT_TRUE(played) << app->out().substr(from);
        app->send("quit");
        EXPECT_EQ(app->wait(20), 0) << app->out();
    }
}

} // namespace
#endif
