// The windowed binary when what it needs is missing: with no display or no scene to show
// it says so in one line and exits; with no sound device it says so in one line and plays on.
#if KUBIKO_HAVE_SDL
#include "support.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

using namespace testing_support;

namespace {

struct Outcome {
    int status;
    std::string out;
};

// The binary with a clean video and sound environment plus `env`; a run that never ends is
// stopped (status 124). With `stderrOnly` the driver's answers on stdout are left out.
Outcome run(const TempDir& tmp, const std::string& env, const std::string& args, bool stderrOnly = false) {
    tmp.write("input.txt", "quit\n");
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER " + env +
                            " timeout -k 5 20 " + KUBIKO_BINARY + " --prefs " + tmp.file("prefs.json") + " " +
                            args + " < " + tmp.file("input.txt") +
                            (stderrOnly ? " 2>&1 >/dev/null" : " 2>&1");
    Outcome r{-1, {}};
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
            r.out.append(buf.data(), n);
        const int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    return r;
}

const std::string kDemo = std::string("--assets ") + KUBIKO_FIXTURES + "/driver_demo";
const std::string kDummyVideo = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

TEST(AppStart, WithNothingToShowItSaysWhyInOneLineAndExits) {
    TempDir tmp;
    tmp.write("broken/scenes/build.json", R"(["Broken"])");
    tmp.write("broken/scenes/Broken.json", "{\"objects\": [");
    std::filesystem::create_directories(tmp.path() / "empty");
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
        {"asset folder without scenes",
         kDummyVideo,
         "--assets " + tmp.file("empty"),
         {"no scenes in " + tmp.file("empty")}},
        {"first scene unreadable", kDummyVideo, "--assets " + tmp.file("broken"), {"Broken"}},
    };
    for (auto& c : cases) {
        const Outcome r = run(tmp, c.env, c.args);
        EXPECT_NE(r.status, 0) << c.what;
        EXPECT_NE(r.status, 124) << c.what << ": still running";
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.what << ":\n" << r.out;
        for (auto& s : c.said)
            EXPECT_NE(r.out.find(s), std::string::npos) << c.what << ": wanted '" << s << "' in:\n" << r.out;
    }
}

TEST(AppStart, WithNoSoundDeviceOneLineSaysSoAndTheGamePlaysOn) {
    TempDir tmp;
    tmp.write("alsa.conf", ""); // ALSA with no card: no device defined at all
    struct Case {
        const char* what;
        std::string env, said;
    } cases[] = {
        {"unavailable driver", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nonexistent",
         "no sound device: playing without sound\n"},
        {"ALSA without a card",
         "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + tmp.file("alsa.conf"),
         "no sound device: playing without sound\n"},
        {"a device there", kDummyVideo, ""},
    };
    for (auto& c : cases) {
        const Outcome r = run(tmp, c.env, "--driver " + kDemo, true);
        EXPECT_EQ(r.status, 0) << c.what;
        // Besides the seed that every window says it plays from.
        std::string out = r.out;
        const size_t seed = out.find("[0.000] log seed ");
        if (seed != std::string::npos) out.erase(seed, out.find('\n', seed) + 1 - seed);
        EXPECT_EQ(out, c.said) << c.what;
        EXPECT_NE(seed, std::string::npos) << c.what << ": no seed said";
    }
}

} // namespace
#endif
