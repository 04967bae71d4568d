// The windowed binary when what it needs is missing: with no display or no scene to show
// it says so in one line and exits; with no sound device it says so in one line and plays on.
#if KUBIKO_HAVE_SDL
#include "sdl/child_process.h"
#include "support.h"

using namespace testing_support;

namespace {

using Outcome = ShellRun;

// The binary with a clean video and sound environment plus `env`; a run that never ends is
// stopped (status 124). With `stderrOnly` the driver's answers on stdout are left out.
Outcome run(const TempDir& tmp, const std::string& env, const std::string& args, bool stderrOnly = false,
            const std::string& input = "quit\n") {
    tmp.write("input.txt", input);
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER " + env +
                            " timeout -k 5 20 " + KUBIKO_BINARY + " --prefs " + tmp.file("prefs.json") + " " +
                            args + " < " + tmp.file("input.txt") +
                            (stderrOnly ? " 2>&1 >/dev/null" : " 2>&1");
    return runShell(cmd);
}

const std::string kDemo = std::string("--assets ") + KUBIKO_FIXTURES + "/driver_demo";
const std::string kDummyVideo = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

TEST(AppStart, WithNothingToShowItSaysWhyInOneLineAndExits) {
    TempDir tmp;
    tmp.write("broken/scenes/build.json", R"(["Broken"])");
    tmp.write("broken/scenes/Broken.json", "{\"objects\": [");
    std::filesystem::create_directories(tmp.path() / "empty");
    tmp.write("unlisted/manifest.json", "{}");
    tmp.write("lsan.supp", "leak:libdbus-1.so\n");
    struct Case {
        const char* what;
        std::string env, args;
        std::vector<std::string> said; // every one in the single line
    } cases[] = {
        {"no display",
         "",
         kDemo,
         {"kubiko: no display (DISPLAY is not set): run it on a desktop or under Xvfb, or use --headless\n"}},
        {"unknown scene", kDummyVideo, kDemo + " --scene NoSuchScene", {"no scene NoSuchScene", "Demo"}},
        {"unknown scene, no display either", "", kDemo + " --scene NoSuchScene", {"no scene NoSuchScene"}},
        // SDL's X11 probe of a display that does not answer leaves a block of libdbus behind,
        // which the sanitizer build would report after our line.
        {"a display that is not there",
         "-u XDG_RUNTIME_DIR DISPLAY=:9999 LSAN_OPTIONS=print_suppressions=0:suppressions=" +
             tmp.file("lsan.supp"),
         kDemo,
         {"kubiko: no display (cannot open DISPLAY :9999): run it on a desktop or under Xvfb, or use "
          "--headless\n"}},
        {"a Wayland display without its runtime folder",
         "-u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0",
         kDemo,
         {"kubiko: no display (WAYLAND_DISPLAY is set but XDG_RUNTIME_DIR is not)"}},
        {"asset folder that is empty",
         kDummyVideo,
         "--assets " + tmp.file("empty"),
         {"no game assets in " + tmp.file("empty"), "--target kubiko_assets", "give --assets"}},
        {"asset folder with no scene list",
         kDummyVideo,
         "--assets " + tmp.file("unlisted"),
         {"no scenes in " + tmp.file("unlisted"), "scenes/build.json"}},
        {"first scene unreadable", kDummyVideo, "--assets " + tmp.file("broken"), {"Broken"}},
        {"a screenshot under another format's name",
         "",
         kDemo + " --screenshot " + tmp.file("shot.jpg"),
         {"--screenshot writes a PNG picture: give it a name ending in .png (got '" + tmp.file("shot.jpg") +
          "')"}},
    };
    for (auto& c : cases) {
        const Outcome r = run(tmp, c.env, c.args);
        EXPECT_NE(r.status, 0) << c.what;
        EXPECT_NE(r.status, 124) << c.what << ": still running";
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.what << ":\n" << r.out;
        for (auto& s : c.said)
            EXPECT_NE(r.out.find(s), std::string::npos) << c.what << ": wanted '" << s << "' in:\n" << r.out;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("shot.jpg")));
}

TEST(AppStart, WithNoSoundDeviceOneLineSaysWhyAndWhatToTryAndTheGamePlaysOn) {
    TempDir tmp;
    tmp.write("alsa.conf", ""); // ALSA with no card: no device defined at all
    const std::vector<std::string> said = {"kubiko: no sound device (", "): playing without sound",
                                           "PipeWire or PulseAudio", "SDL_AUDIODRIVER", "--mute"};
    struct Case {
        const char* what;
        std::string env, why; // why: what the line gives as the cause; none when a device is there
    } cases[] = {
        {"unavailable driver", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nonexistent", "nonexistent"},
        {"ALSA without a card",
         "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + tmp.file("alsa.conf"),
         "the alsa driver finds no output device"},
        {"a device there", kDummyVideo, ""},
    };
    for (auto& c : cases) {
        const Outcome r = run(tmp, c.env, "--driver " + kDemo, true);
        EXPECT_EQ(r.status, 0) << c.what;
        if (c.why.empty()) {
            EXPECT_EQ(r.out, "") << c.what;
            continue;
        }
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.what << ":\n" << r.out;
        for (const std::string& s : said)
            EXPECT_NE(r.out.find(s), std::string::npos) << c.what << ": wanted '" << s << "' in:\n" << r.out;
        EXPECT_NE(r.out.find(c.why), std::string::npos) << c.what << ":\n" << r.out;
    }
}

// The game's log (adverts and their network, the renderer) is for whoever asks for it; the
// headless driver's trace keeps every event whatever is asked.
TEST(AppStart, QuietByDefaultTheLogOnlyWithVerbose) {
    TempDir tmp;
    const std::string game = std::string("--assets ") + KUBIKO_BUILT_ASSETS;
    // The adverts' first words come in the first frames; the rest of their chatter takes the same path.
    const std::vector<std::string> chatter = {"Is Initialized: True", "didInitialize: True", "renderer: "};
    const std::string script = "wait 0.05\nquit\n";
    EXPECT_EQ(run(tmp, kDummyVideo, "--driver " + game, true, script).out, "");
    const std::string verbose = run(tmp, kDummyVideo, "--driver --verbose " + game, true, script).out;
    for (const std::string& s : chatter)
        EXPECT_NE(verbose.find(s), std::string::npos) << s << " not in:\n" << verbose;
    const std::string trace = run(tmp, "", "--headless " + game, false, script).out;
    EXPECT_NE(trace.find("log Is Initialized: True"), std::string::npos) << trace;
}

// A window larger than the screen is cut to the screen (the dummy display is 1024x768).
TEST(AppStart, AWindowLargerThanTheScreenIsCutToIt) {
    TempDir tmp;
    const Outcome r = run(tmp, kDummyVideo, "--driver --verbose --size 16384x16384 " + kDemo, true);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("log window 16384x16384 is larger than the screen (1024x768): made 1024x768"),
              std::string::npos)
        << r.out;
}

} // namespace
#endif
