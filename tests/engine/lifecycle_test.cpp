// Order of lifecycle events, scene loads, and what survives them.
#include "engine/probe.h"
#include "support.h"

using namespace testing_support;
using engine::GameObject;

namespace {

// Checks the order of component events by comparing a shared journal, which the Probe components
// write, with the full expected list. The first scene mixes an active parent and child, an
// inactive object and a disabled component, because each gets a different set of events. The
// second scene has one object and serves as the target of loads. Tests call start themselves, so
// they can look at the state before the first frame or add hooks to the registry first.
const char* kTwoScenes[][2] = {
    {"First", R"({"objects": [
        {"name": "Controller", "components": [{"type": "Probe", "label": "ctrl"}],
         "children": [{"name": "Piece", "components": [{"type": "Probe", "label": "piece"}]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "hidden"}]},
        {"name": "Off", "components": [{"type": "Probe", "label": "off", "enabled": false}]}
    ]})"},
    {"Second", R"({"objects": [{"name": "Other", "components": [{"type": "Probe", "label": "other"}]}]})"},
};

struct LifecycleTest : ::testing::Test {
    Harness h{registerProbe};
    void SetUp() override {
        // The journal outlives a single fixture, so entries left by an earlier test would break
        // the exact comparisons.
        journal().clear();
        for (auto& s : kTwoScenes)
            h.scene(s[0], s[1]);
        // The order here sets the build indexes: First is 0 and Second is 1.
        h.buildList({"First", "Second"});
    }
};

TEST_F(LifecycleTest, LoadAwakensInTreeOrderThenStartsBeforeFirstUpdate) {
    h.start();
    // A disabled component on an active object still gets Awake, but neither OnEnable nor
    // OnSceneLoaded. The inactive object gets nothing yet.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"ctrl Awake", "ctrl OnEnable", "piece Awake", "piece OnEnable",
                                        "off Awake", "ctrl OnSceneLoaded", "piece OnSceneLoaded"}));
    journal().clear();
    h.ok("frames 2");
    EXPECT_EQ(journal(), (std::vector<std::string>{"ctrl Start", "piece Start"}));
    EXPECT_EQ(h.value("get Controller Probe.updates"), "2");
    EXPECT_EQ(h.value("get Hidden Probe.updates"), "0");

    // Activating later runs Awake and OnEnable then, and Start in the next frame.
    journal().clear();
    h.ok("set Hidden active true");
    EXPECT_EQ(journal(), (std::vector<std::string>{"hidden Awake", "hidden OnEnable"}));
    // The journal is not cleared before this step, so the next expected list repeats the two
    // entries of the hidden object.
    h.ok("set Off Probe.enabled true");
    h.ok("frames 1");
    EXPECT_EQ(journal(), (std::vector<std::string>{"hidden Awake", "hidden OnEnable", "off OnEnable",
                                                   "hidden Start", "off Start"}));
}

TEST_F(LifecycleTest, SceneLoadTearsDownOldSceneBeforeBuildingNewOne) {
    h.start();
    h.ok("frames 1");
    journal().clear();
    auto out = h.ok("load Second");
    EXPECT_EQ(out, (std::vector<std::string>{"[0.017] scene Second"}));
    // The whole old scene is disabled before any of it is destroyed. "off" was never enabled, so
    // it has no OnDisable, and "hidden" gets OnDestroy although it never had Awake. The load
    // command also brings the new scene as far as Start, which h.start() does not.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"ctrl OnDisable", "piece OnDisable", "ctrl OnDestroy",
                                        "piece OnDestroy", "hidden OnDestroy", "off OnDestroy", "other Awake",
                                        "other OnEnable", "other OnSceneLoaded", "other Start"}));
    EXPECT_EQ(h.value("scene"), "Second");
}

TEST_F(LifecycleTest, KeptObjectSurvivesWithItsDelayedCallsWhileSceneCallsEnd) {
    h.start();
    auto& e = *h.engine;
    GameObject* keeper = e.findPath("Controller");
    e.keepAcrossLoads(keeper);
    // Created at run time and not marked as kept, so it belongs to the current scene and goes with
    // it.
    GameObject* local = e.createObject("Local");
    e.addComponent<Probe>(local)->label = "local";
    h.ok("call Controller Probe.Later");
    h.ok("call Local Probe.Later");
    h.ok("loadindex 1");
    journal().clear();
    // Three seconds cover both delays of Later, 0.5 and 2.8 s, so a surviving call of the local
    // object would show up here.
    auto out = h.ok("wait 3");
    // Only the kept controller's calls run; the scene object's ended with its scene.
    EXPECT_EQ(grep(out, "ping"),
              (std::vector<std::string>{"[0.500] log ctrl ping", "[2.800] log ctrl ping"}));
    EXPECT_EQ(e.findPath("Local"), nullptr);
    EXPECT_EQ(h.value("scene"), "Second");
    // Keeping an object keeps its children too, though only the parent was named.
    EXPECT_NE(e.findPath("Controller"), nullptr);
    EXPECT_EQ(e.findPath("Controller/Piece")->getComponent<Probe>()->label, "piece");
    EXPECT_EQ(e.scheduledCount(), 0u);
}

TEST_F(LifecycleTest, LoadByIndexAndBadIndex) {
    h.start();
    h.ok("loadindex 1");
    EXPECT_EQ(h.value("scene"), "Second");
    auto out = h.run("loadindex 7");
    EXPECT_EQ(out.back(), "error: no scene at build index 7");
    EXPECT_EQ(h.run("load NoSuchScene").back(), "error: scene not loaded");
    EXPECT_EQ(h.value("scene"), "Second"); // a failed load leaves the scene as it was
}

TEST_F(LifecycleTest, StaticsResetWhenAnEngineStarts) {
    static int resets = 0;
    // The hook goes into the registry, which lasts across stop and start, so one registration
    // counts both starts.
    h.registry.onEngineStart([] { ++resets; });
    h.start();
    h.stop();
    h.start();
    EXPECT_EQ(resets, 2);
}

} // namespace
