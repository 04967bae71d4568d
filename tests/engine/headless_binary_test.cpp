// The headless binary speaks the driver protocol on standard input/output.
// What: a fixture scene with three buttons: play at once, play after a delayed
// call, and a timed sequence of two steps. Actions: taps by path and by point.
// Expected: the exact transcript, with simulated times to the frame.
#include "headless_run.h"

#include <cstdlib>

using namespace testing_support;

namespace {

TEST(HeadlessBinary, TapsDelayedCallsAndSequencesShowInTheTraceWithExactTimes) {
    // A path with a space works both bare and in quotes, so the script uses both forms.
    const std::string script = R"(# comment lines and blank lines are skipped

tap UI Root/Bell
wait 1
tap "UI Root/Later"
wait 3
tapat 400 0
wait 1.5
time
quit
)";
    // Trace lines come before the "ok" of the command during which they happen. Each of the three
    // taps takes two frames of 1/60 s: 6 frames and 5.5 s of waiting make 5.600. The second tap
    // clicks at 1.050 and its sound follows 2.5 s later, at 3.550.
    const std::string expected = R"([0.000] scene Demo
[0.017] audio UI Root/Speaker play SoundFx/pop
ok
ok
ok
[3.550] audio UI Root/Speaker play SoundFx/pop
ok
ok
[4.583] audio UI Root/Speaker play SoundFx/pop
[5.083] audio UI Root/Speaker stop
ok
= 5.600
ok
[5.600] quit
ok
)";
    EXPECT_EQ(runHeadlessScript(script, std::string("--assets ") + KUBIKO_FIXTURES + "/driver_demo"),
              expected);
}

TEST(HeadlessBinary, BadCommandsAnswerErrorAndTheSessionGoesOn) {
    const std::string script =
        "bogus\ntap Nowhere\nwait soon\nframes -3\nget UI Root/Bell Widget.nope\n"
        "set UI Root/Bell Widget.depth \"deep\"\ncall UI Root/Speaker AudioSource.Play 3\n"
        "\"unterminated\nfind NoSuchType\nscene\n";
    const std::string out =
        runHeadlessScript(script, std::string("--assets ") + KUBIKO_FIXTURES + "/driver_demo");
    EXPECT_EQ(out, "[0.000] scene Demo\n"
                   "error: unknown command 'bogus'\n"
                   "error: no object 'Nowhere'\n"
                   "error: expected a number for seconds, got 'soon'\n"
                   "error: frames must be a whole number from 0\n"
                   "error: Widget has no field nope\n"
                   "error: expected a number, got \"deep\"\n"
                   "error: AudioSource.Play takes no argument\n"
                   "error: unknown command '\"unterminated'\n"
                   "error: unknown component type NoSuchType\n"
                   "= Demo\n"
                   "ok\n");
}

TEST(HeadlessBinary, BadOptionIsOneClearLine) {
    const std::string out = runHeadlessScript("", "--frobnicate");
    EXPECT_EQ(out, "kubiko: unknown option --frobnicate (kubiko --help lists the options)\n");
    EXPECT_EQ(runHeadlessScript("", "--lang tlh"),
              "kubiko: --lang takes one of en de fr es it (got 'tlh')\n");
}

// The same scene shows its texts in the language --lang names, and in English without it,
// whatever the locale of the machine the test runs on.
TEST(HeadlessBinary, LangSetsTheLanguageOfTheScenesTexts) {
    const std::string script = "load ParentGate\nframes 1\nget \"UI Root/Title\" Label.text\nquit\n";
    const std::string assets = std::string(" --assets ") + KUBIKO_BUILT_ASSETS;
    const std::pair<const char*, const char*> rows[] = {{"", "Grown-ups only"},
                                                        {"--lang de", "Nur für Erwachsene"},
                                                        {"--lang fr", "Réservé aux adultes"},
                                                        {"--lang es", "Solo para adultos"},
                                                        {"--lang it", "Solo per adulti"},
                                                        {"--lang en", "Grown-ups only"}};
    const char* was = std::getenv("LC_ALL");
    const std::string kept = was ? was : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1); // headless speaks English all the same
    for (auto [args, title] : rows) {
        const std::string out = runHeadlessScript(script, args + assets);
        EXPECT_NE(out.find(std::string("= \"") + title + "\""), std::string::npos) << args << "\n" << out;
    }
    if (was)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace
