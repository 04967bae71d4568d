// The real binary told to quit, or out of room to write: a quit signal ends it whatever is on
// screen (a message box waiting for OK among them), and a file size limit fails a write with
// one line rather than killing the game. The window cases run under Xvfb.
#if KUBIKO_HAVE_SDL
#include "sdl/child_process.h"
#include "support.h"

#include <chrono>
#include <csignal>
#include <thread>

using namespace testing_support;

namespace {

// Only the display and drivers the case gives: other tests of this process set their own.
std::vector<std::string> env(const std::vector<std::string>& set) {
    return environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}, set);
}

Child::Options fileSizeLimit(long bytes) {
    Child::Options o;
    o.fileSizeLimit = bytes;
    return o;
}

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
    XServer x("1024x768x24");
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
            Child app(
                {KUBIKO_BINARY, "--driver", "--mute", "--assets", d.file("assets"), "--prefs",
                 d.file("prefs.json")},
                env({"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy", "XDG_CACHE_HOME=" + d.file("cache"),
                     "LSAN_OPTIONS=suppressions=" + d.file("lsan.supp")}));
            app.send("frames 2");
            ASSERT_TRUE(app.waitFor("\nok\n", 30)) << app.output();
            if (*c.command) app.send(c.command);
            for (int i = 0; i < 100 && c.childShown && !app.hasChild(); ++i) // the box is a child process
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(app.hasChild(), c.childShown) << app.output();
            app.signal(sig);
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
            {KUBIKO_BINARY, "--headless", "--assets", d.file("assets"), "--prefs", d.file("prefs.json")},
            env({}), fileSizeLimit(4));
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
        Child shot(
            {KUBIKO_BINARY, "--screenshot", d.file("shot.png"), "--scene", "S", "--assets", d.file("assets"),
             "--prefs", d.file("prefs.json")},
            env({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_CACHE_HOME=" + d.file("cache")}),
            fileSizeLimit(1024));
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
