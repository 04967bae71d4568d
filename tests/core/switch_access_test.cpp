// The grown-ups' switch settings, reached and set with keys alone: through the
// parental gate, answered by keys, onto the switches page; each setting is kept in
// the preferences and takes hold of the focus ring at once, and in the next run.
#include "engine/ui/focus.h"
#include "games/blocks/blocks_fixture.h"

using namespace blocks_test;
using testing_support::grep;

namespace {

struct ByKeys {
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    testing_support::TempDir prefs;
    std::vector<std::string> log;

    void start() {
        h.options.prefsFile = prefs.file("prefs.json");
        h.failOnUndeclaredErrors();
        h.start();
        run("wait 1.1");
    }
    std::vector<std::string> run(const std::string& cmd) {
        auto out = h.ok(cmd);
        log.insert(log.end(), out.begin(), out.end());
        return out;
    }
    std::string text(const std::string& path) { return blocks_player::text(h, path, "Label.text"); }
    std::string scene() { return h.value("scene"); }
    // Tab until the ring says it is on `path`.
    void stepTo(const std::string& path) {
        for (int i = 0; i < 60; ++i) {
            if (auto* s = h.engine->focus().current(); s && s->name() == path) return;
            run("key tab");
        }
        ADD_FAILURE() << "the ring never reached " << path;
    }
    void choose(const std::string& path) {
        stepTo(path);
        run("key enter");
        run("frames 1"); // a scene it opens is there in the next frame
    }
};

TEST(SwitchAccess, IsSetByKeysBehindTheGateAndKeptForTheNextRun) {
    ByKeys k;
    k.start();
    ASSERT_EQ(k.scene(), "MainMenu");
    k.choose("UI Root/GrownUps");
    ASSERT_EQ(k.scene(), "ParentGate");
    // The sum as the page asks it ("3 + 4 = ?"), and the answer that says it.
    const std::string q = k.text("UI Root/Question");
    const int sum = blocks_player::numberIn(q) + blocks_player::numberIn(q.substr(q.find('+') + 1));
    std::string right;
    for (int i = 1; i <= 6; ++i) {
        const std::string a = "UI Root/Answers/Answer" + std::to_string(i);
        if (k.text(a + "/Number") == std::to_string(sum)) right = a;
    }
    ASSERT_FALSE(right.empty()) << "no answer says " << sum << " for " << q;
    k.choose(right);
    ASSERT_EQ(k.scene(), "settings_temp");
    k.choose("UI Root/Switches");
    ASSERT_EQ(k.scene(), "SwitchAccess");

    engine::FocusSystem& f = k.h.engine->focus();
    k.choose("UI Root/Panel/StepKey");
    EXPECT_EQ(k.text("UI Root/Panel/StepKey/Text"), "Press a key");
    k.run("key left"); // learnt, not stepped
    EXPECT_EQ(k.text("UI Root/Panel/StepKey/Text"), "Left");
    EXPECT_EQ(f.current()->name(), "UI Root/Panel/StepKey");
    k.choose("UI Root/Panel/ChooseKey");
    k.run("key left"); // the step key's: the switches trade keys
    EXPECT_EQ(k.text("UI Root/Panel/ChooseKey/Text"), "Left");
    EXPECT_EQ(k.text("UI Root/Panel/StepKey/Text"), "Enter");
    k.choose("UI Root/Panel/Slower");
    EXPECT_EQ(k.text("UI Root/Panel/ScanTime"), "2.0 s");
    for (int i = 0; i < 20; ++i)
        k.run("key enter");
    EXPECT_EQ(k.text("UI Root/Panel/ScanTime"), "5.0 s") << "at most 5 s";
    k.choose("UI Root/Panel/Mode");
    EXPECT_EQ(k.text("UI Root/Panel/Mode/Text"), "Two switches");
    EXPECT_EQ(f.mode(), engine::FocusSystem::Mode::TwoSwitches);
    // Now Enter steps and Left chooses.
    auto moved = grep(k.run("key enter"), "] focus ");
    ASSERT_EQ(moved.size(), 1u);
    k.stepTo("UI Root/Panel/Mode");
    k.run("key left");
    EXPECT_EQ(k.text("UI Root/Panel/Mode/Text"), "One switch");
    EXPECT_EQ(f.mode(), engine::FocusSystem::Mode::Scanning);
    moved = grep(k.run("wait 5.1"), "] focus ");
    EXPECT_EQ(moved.size(), 1u) << "one step in 5 s";

    // Kept: the next run starts with them.
    k.h.stop();
    k.start();
    engine::FocusSystem& again = k.h.engine->focus();
    EXPECT_EQ(again.mode(), engine::FocusSystem::Mode::Scanning);
    EXPECT_EQ(again.chooseKey(), engine::key::Left);
    EXPECT_EQ(again.stepKey(), engine::key::Enter);
    EXPECT_EQ(again.scanSeconds(), 5);
}

TEST(SwitchAccess, SavedValuesOutOfRangeFallBackToTheDefaultsOrTheNearestEnd) {
    ByKeys k;
    k.prefs.write("prefs.json",
                  R"({"switchAccess": 9, "switchStepKey": -4, "switchChooseKey": 99999, "scanTenths": 1})");
    k.start();
    const engine::FocusSystem& f = k.h.engine->focus();
    EXPECT_EQ(f.mode(), engine::FocusSystem::Mode::Keys);
    EXPECT_EQ(f.stepKey(), engine::key::Space);
    EXPECT_EQ(f.chooseKey(), engine::key::Enter);
    EXPECT_EQ(f.scanSeconds(), engine::FocusSystem::kMinScanSeconds);
}

} // namespace
