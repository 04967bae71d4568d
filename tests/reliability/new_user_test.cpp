// The headless binary as a new user first meets it, with a home that is not what the game
// expects or no assets at all: each time one line that says the real cause and what to do.
#include "sdl/child_process.h"
#include "support.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

using namespace testing_support;

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

// `cmd` through the shell, its standard error kept apart from its standard output.
Outcome shell(const TempDir& tmp, const std::string& cmd) {
    const ShellRun run = runShell(cmd + " 2>" + tmp.file("stderr.txt"));
    Outcome r{run.status, run.out, {}};
    std::ifstream in(tmp.file("stderr.txt"));
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

const std::string kBinary = KUBIKO_BINARY;
const std::string kDemo = std::string(KUBIKO_FIXTURES) + "/driver_demo";

size_t lines(const std::string& s) {
    return size_t(std::count(s.begin(), s.end(), '\n'));
}

TEST(NewUser, WithoutHomeItSaysWhereThePreferencesGoAndHowToChoose) {
    TempDir tmp;
    tmp.write("script.txt", "quit\n");
    const std::string run = "cd " + tmp.path().string() + " && env -u HOME -u XDG_DATA_HOME " + kBinary +
                            " --headless --assets " + kDemo;
    const Outcome r = shell(tmp, run + " < script.txt");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "kubiko: HOME is not set, so the preferences go to " + tmp.file("kubiko-prefs.json") +
                         "; give --prefs FILE to keep them elsewhere\n");
    // Told where to keep them, it is quiet.
    EXPECT_EQ(shell(tmp, run + " --prefs " + tmp.file("p.json") + " < script.txt").err, "");
}

TEST(NewUser, AReadOnlyHomeIsSaidAtStartAndASaveNamesTheRealCause) {
    TempDir tmp;
    const std::string home = tmp.file("home");
    std::filesystem::create_directories(home);
    tmp.write("settings.json", R"({"parentGate": false})");
    // Into the grown-ups' settings and switch the music off: a preference is saved.
    tmp.write("script.txt",
              "wait 1.1\ntap UI Root/GrownUps\nframes 1\ntap UI Root/Panel/MusicToggle\nquit\n");
    // A read-only mount of the home, in a mount namespace of this test's own.
    std::string ro;
    for (const char* unshare : {"unshare -rm", "unshare -m"}) {
        const std::string prefix = std::string(unshare) + " sh -c 'mount --bind -o ro " + home + " " + home;
        if (std::system((prefix + "' >/dev/null 2>&1").c_str()) == 0) {
            ro = prefix;
            break;
        }
    }
    if (ro.empty()) GTEST_SKIP() << "no mount namespace here for a read-only home";
    const Outcome r = shell(tmp, ro + " && env -u XDG_DATA_HOME HOME=" + home + " " + kBinary +
                                     " --headless --assets " + KUBIKO_BUILT_ASSETS + " --config " +
                                     tmp.file("settings.json") + " < " + tmp.file("script.txt") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "kubiko: the preferences cannot be saved in " + home +
                  " (Read-only file system): they last until the game closes; give --prefs FILE to keep "
                  "them elsewhere\n");
    EXPECT_NE(r.out.find("pref musicOn 0"), std::string::npos) << r.out; // the game went on
    const std::string folder = home + "/.local/share/kubiko";
    EXPECT_NE(r.out.find("error preferences " + folder + "/prefs.json not saved: cannot make the folder " +
                         folder + " (Read-only file system)"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("No such file or directory"), std::string::npos) << r.out;
}

TEST(NewUser, HeadlessWithNoAssetsIsAnErrorThatSaysHowToBuildThem) {
    TempDir tmp;
    tmp.write("script.txt", "scene\nquit\n");
    std::filesystem::create_directories(tmp.path() / "empty");
    for (const std::string& root : {tmp.file("empty"), tmp.file("missing")}) {
        const Outcome r = shell(tmp, kBinary + " --headless --prefs " + tmp.file("p.json") + " --assets " +
                                         root + " < " + tmp.file("script.txt"));
        EXPECT_EQ(r.status, 2) << root;
        EXPECT_EQ(r.out, "") << root; // no session answering with an empty scene
        EXPECT_EQ(lines(r.err), 1u) << r.err;
        for (const std::string& said :
             {"kubiko: no game assets in " + root, std::string("--target kubiko_assets"),
              std::string("scripts/play"), std::string("give --assets")})
            EXPECT_NE(r.err.find(said), std::string::npos) << said << " not in: " << r.err;
    }
}

} // namespace
