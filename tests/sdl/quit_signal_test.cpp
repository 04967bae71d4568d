// The real binary told to quit, or out of room to write: a quit signal ends it whatever is on
// screen (a message box waiting for OK among them), and a file size limit fails a write with
// one line rather than killing the game. The window cases run under Xvfb.
#if KUBIKO_HAVE_SDL
#include "support.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

using namespace testing_support;

namespace {

using Clock = std::chrono::steady_clock;

// The binary as a child process, its standard input and output on pipes.
class Child {
  public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env,
          long fileSizeLimit = -1) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1]})
                ::close(fd);
            // Only the display and drivers the case gives: other tests of this process set their own.
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"})
                ::unsetenv(name);
            for (const std::string& e : env)
                ::putenv(const_cast<char*>(e.c_str()));
            if (fileSizeLimit >= 0) {
                const rlimit lim{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
                ::setrlimit(RLIMIT_FSIZE, &lim);
            }
            std::signal(SIGXFSZ, SIG_DFL); // as a shell leaves it: the binary must see to it itself
            std::vector<char*> argv;
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Child() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {in_, out_})
            if (fd >= 0) ::close(fd);
    }
    pid_t pid() const { return pid_; }
    void send(const std::string& line) {
        const std::string l = line + "\n";
        EXPECT_EQ(::write(in_, l.data(), l.size()), ssize_t(l.size()));
    }
    // Reads what it prints until a line holds `want` (true), or the time is up (false).
    bool waitFor(const std::string& want, double seconds) {
        const auto end = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
        while (output_.find(want) == std::string::npos) {
            const long left =
                long(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
            pollfd p{out_, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, int(left)) <= 0) return false;
            char buf[4096];
            const ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) return output_.find(want) != std::string::npos;
            output_.append(buf, size_t(n));
        }
        return true;
    }
    // The exit status once it ends within `seconds`, or -1 (still running: it is killed).
    int exitWithin(double seconds) {
        const auto end = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
        int status = 0;
        while (Clock::now() < end) {
            waitFor("\x01never", 0.05); // keeps its output flowing
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
        }
        return -1;
    }
    bool hasChild() const {
        std::ifstream list("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children");
        long pid = 0;
        return bool(list >> pid);
    }
    const std::string& output() const { return output_; }

  private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    bool exited_ = false;
    std::string output_;
};

// An X server of its own for the test, or none (the test then says so and is skipped).
class Xvfb {
  public:
    Xvfb() {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        char buf[32] = {};
        if (::poll(&p, 1, 10000) > 0 && ::read(fds[0], buf, sizeof buf - 1) > 0)
            display_ = ":" + std::to_string(std::atoi(buf));
        ::close(fds[0]);
    }
    ~Xvfb() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

constexpr const char* kFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

std::string quotedJson(const std::string& s) {
    return engine::json(s).dump();
}

// A tree of one scene: a loader, a picture and a label, each made hostile by a case.
void writeTree(const TempDir& d, const std::string& label, const std::string& picture) {
    d.write("assets/scenes/build.json", R"(["S"])");
    d.write("assets/settings.json", R"({"mailAvailable": false})");
    d.write("assets/pictures/p.svg", picture);
    fs::create_directories(d.path() / "assets/fonts");
    fs::copy_file(kFont, d.path() / "assets/fonts/regular.ttf");
    d.write("assets/manifest.json", R"({"assets": {"Test/p": {"kind": "picture", "file": "pictures/p.svg"}},
        "fonts": {"regular": "fonts/regular.ttf", "bold": "fonts/regular.ttf"}})");
    d.write("assets/scenes/S.json", R"({"objects": [
        {"name": "Loader", "components": [{"type": "LevelLoader"}]},
        {"name": "Settings", "components": [{"type": "AudioSettings"}]},
        {"name": "Picture", "components": [{"type": "Picture", "picture": "Test/p", "size": [1400, 1000]}]},
        {"name": "Text", "components": [{"type": "Label", "text": )" +
                                        quotedJson(label) + R"(, "fontSize": 64, "size": [1200, 800]}]}]})");
}

const std::string kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            R"(<rect width="100" height="100" fill="#ff0000"/></svg>)";

TEST(QuitSignal, QuitsTheWindowWhateverIsOnScreen) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "no Xvfb: the window cases need an X server";
    std::string page;
    while (page.size() < 100000)
        page += "hello ";
    const struct Case {
        const char* what;
        std::string label, picture;
        const char* command; // sent once the window is up
        bool childShown;     // the command leaves a message box up
    } kCases[] = {
        {"a still scene", "Hi", kSquare, "", false},
        {"the No email account alert waiting for OK", "Hi", kSquare, "call Loader LevelLoader.ContactUs",
         true},
        {"a label of 100,000 characters", page, kSquare, "", false},
        {"a picture dashed every millionth of a unit", "Hi",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><path d="M0 50 L100 50" )"
         R"(stroke="#000" stroke-width="4" stroke-dasharray="0.000001 0.000001"/></svg>)",
         "", false},
    };
    for (const Case& c : kCases) {
        for (int sig : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(c.what) + (sig == SIGTERM ? ", SIGTERM" : ", SIGINT"));
            TempDir d;
            writeTree(d, c.label, c.picture);
            // On a real display SDL's session bus client leaves a block at exit, which is not ours.
            d.write("lsan.supp", "leak:libdbus-1.so\n");
            Child app({KUBIKO_BINARY, "--driver", "--mute", "--assets", d.file("assets"), "--prefs",
                       d.file("prefs.json")},
                      {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy", "XDG_CACHE_HOME=" + d.file("cache"),
                       "LSAN_OPTIONS=suppressions=" + d.file("lsan.supp")});
            app.send("frames 2");
            ASSERT_TRUE(app.waitFor("\nok\n", 30)) << app.output();
            if (*c.command) app.send(c.command);
            for (int i = 0; i < 100 && c.childShown && !app.hasChild(); ++i) // the box is a child process
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(app.hasChild(), c.childShown) << app.output();
            ::kill(app.pid(), sig);
            // 0: the loop itself ended, not the fallback that ends the process after a few seconds.
            EXPECT_EQ(app.exitWithin(20), 0) << app.output();
        }
    }
}

// Past a file size limit a write fails (EFBIG) and says so in one line (the raster cache, a
// cache, says nothing); the game goes on, and what it could not write over is as it was.
TEST(QuitSignal, AFileSizeLimitFailsAWriteWithOneLine) {
    TempDir d;
    writeTree(d, "Hi", kSquare);
    d.write("prefs.json", R"({"reviewed":1})");
    {
        Child app(
            {KUBIKO_BINARY, "--headless", "--assets", d.file("assets"), "--prefs", d.file("prefs.json")}, {},
            4);
        app.send("call Settings AudioSettings.ToggleSound");
        app.send("quit");
        EXPECT_EQ(app.exitWithin(20), 0) << app.output();
        const std::string said = "preferences " + d.file("prefs.json") +
                                 " not saved: write failed (File too large); the file is as it was";
        EXPECT_NE(app.output().find(said), std::string::npos) << app.output();
    }
    std::ifstream in(d.file("prefs.json"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"reviewed":1})");
    {
        Child shot({KUBIKO_BINARY, "--screenshot", d.file("shot.png"), "--scene", "S", "--assets",
                    d.file("assets"), "--prefs", d.file("prefs.json")},
                   {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_CACHE_HOME=" + d.file("cache")},
                   1024);
        EXPECT_EQ(shot.exitWithin(20), 1) << shot.output();
        EXPECT_NE(shot.output().find("kubiko: screenshot: cannot write " + d.file("shot.png")),
                  std::string::npos)
            << shot.output();
    }
    EXPECT_FALSE(fs::exists(d.file("shot.png"))) << "no half picture is left";
    // Nor is a half written raster left in the disk cache.
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(d.file("cache"), ec))
        EXPECT_TRUE(!e.is_regular_file() || e.path().extension() == ".raster") << e.path();
}

} // namespace
#endif
