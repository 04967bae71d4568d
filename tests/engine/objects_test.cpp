// Delayed calls, timed sequences, named messages, destroys, safe handles and templates.
#include "engine/probe.h"
#include "support.h"

using namespace testing_support;
using engine::GameObject;
using engine::Ref;

namespace {

// A refers to B twice, as an object (target) and as a component (peer). B has two Probes, to show
// which of them a command or message reaches, and a child, to show that a destroy takes the whole
// subtree.
const char* kScene = R"({"objects": [
    {"name": "A", "components": [{"type": "Probe", "label": "a", "target": "B", "peer": "B"}]},
    {"name": "B", "components": [{"type": "Probe", "label": "b1"}, {"type": "Probe", "label": "b2"}],
     "children": [{"name": "Kid", "components": [{"type": "Probe", "label": "kid"}]}]}
]})";

// Starts the scene anew for each test, with the Probe type registered.
struct ObjectsTest : ::testing::Test {
    Harness h{registerProbe};
    void SetUp() override {
        // The journal is shared by the tests, so the first clear drops what an earlier test left
        // and the second drops what starting the scene wrote. Tests can then compare the whole
        // journal.
        journal().clear();
        h.startWith(kScene);
        journal().clear();
    }
    // Valid only once SetUp has started the engine.
    engine::Engine& e() { return *h.engine; }
};

TEST_F(ObjectsTest, DelayedCallsRunAtTheirTimeAndDieWithTheirOwner) {
    h.ok("call A Probe.Later");
    h.ok("call B Probe.Later"); // B's first Probe owns these
    auto out = h.ok("wait 1");
    // Both pings fall due in the same frame and come out in the order the calls were made.
    EXPECT_EQ(grep(out, "ping"), (std::vector<std::string>{"[0.517] log a ping", "[0.517] log b1 ping"}));
    // B goes while its second ping is still waiting, so only A's arrives, at 2.817.
    h.ok("call A Probe.KillTarget");
    out = h.ok("wait 3");
    EXPECT_EQ(grep(out, "ping"), (std::vector<std::string>{"[2.817] log a ping"}));
    // Zero shows that the dead owner's call was removed, not merely skipped.
    EXPECT_EQ(e().scheduledCount(), 0u);
}

TEST_F(ObjectsTest, SequencesWaitOnTheClockAndStopWithTheirOwner) {
    auto out = h.ok("call A Probe.Steps");
    // The first step runs in the command's own frame. The later ones follow after 1 s and then
    // 0.25 s: 0.017, 1.017, 1.267.
    EXPECT_EQ(grep(out, "step"), (std::vector<std::string>{"[0.017] log a step 1"}));
    out = h.ok("wait 2");
    EXPECT_EQ(grep(out, "step"), (std::vector<std::string>{"[1.017] log a step 2", "[1.267] log a step 3"}));
    EXPECT_EQ(e().scheduledCount(), 0u);

    // Stopped all at once for a component, and ended when its object goes.
    h.ok("call A Probe.Steps");
    h.ok("call B Probe.Steps");
    // A's sequences are stopped while A lives on; B's end because KillTarget destroys B. Neither
    // may reach step 2.
    e().stopSequences(e().findPath("A")->getComponent<Probe>());
    h.ok("call A Probe.KillTarget");
    out = h.ok("wait 2");
    EXPECT_TRUE(grep(out, "step 2").empty()) << out.size();
    EXPECT_EQ(e().scheduledCount(), 0u);
}

TEST_F(ObjectsTest, NamedMessagesReachEveryDeclaringComponentWithTheirArgument) {
    GameObject* b = e().findPath("B");
    // True means that a receiver was found. Both Probes on B get the message, in component order.
    EXPECT_TRUE(e().sendMessage(b, "Say", std::string("hi")));
    EXPECT_TRUE(e().sendMessage(b, "Count", 3));
    EXPECT_TRUE(e().sendMessage(b, "Ping", std::string("ignored by a no-argument receiver")));
    EXPECT_EQ(journal(), (std::vector<std::string>{"b1 Say hi", "b2 Say hi", "b1 Count 3", "b2 Count 3",
                                                   "b1 Ping", "b2 Ping"}));
    // No receiver and a wrong argument type are error lines, not crashes.
    auto errorsBefore = e().traceLog().errorCount();
    EXPECT_FALSE(e().sendMessage(b, "Nope"));
    e().sendMessage(b, "Count", std::string("three"));
    // One error for "Nope", which nobody declares, and one from each of B's two Probes for the
    // string given to Count: 1 + 2 = 3.
    EXPECT_EQ(e().traceLog().errorCount(), errorsBefore + 3);
}

TEST_F(ObjectsTest, EngineDestroyWaitsForTheEndOfTheFrameToolkitDestroyHidesAtOnce) {
    GameObject* b = e().findPath("B");
    Ref<GameObject> handle(b);
    // A handle to a component in a child, to show that handles into the subtree empty as well.
    Ref<Probe> kid(e().findPath("B/Kid")->getComponent<Probe>());

    e().destroy(b);
    EXPECT_EQ(e().findPath("B"), b); // still there, still found, until the frame ends
    auto out = h.ok("frames 1");
    // Only the root of the destroyed subtree is traced; Kid gets no line of its own.
    EXPECT_EQ(grep(out, "destroy"), (std::vector<std::string>{"[0.017] destroy B"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(kid);
    // The whole subtree is disabled before any of it gets OnDestroy, parents ahead of children.
    EXPECT_EQ(journal(), (std::vector<std::string>{"b1 OnDisable", "b2 OnDisable", "kid OnDisable",
                                                   "b1 OnDestroy", "b2 OnDestroy", "kid OnDestroy"}));

    journal().clear();
    GameObject* a = e().findPath("A");
    Ref<GameObject> ha(a);
    h.engine->destroyNow(a);
    EXPECT_EQ(e().findPath("A"), nullptr); // detached at once
    EXPECT_EQ(e().find("A"), nullptr);
    EXPECT_TRUE(ha); // but not freed before the frame ends
    // OnDisable runs inside destroyNow, while OnDestroy has not come yet.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a OnDisable"}));
    h.ok("frames 1");
    EXPECT_FALSE(ha);
}

TEST_F(ObjectsTest, CallsThroughEmptyHandlesAreOneErrorLine) {
    // A plain pointer is enough here, since A itself is not destroyed.
    Probe* a = e().findPath("A")->getComponent<Probe>();
    h.ok("call A Probe.KillTarget");
    // The handles empty only when the frame ends and B is freed.
    h.ok("frames 1");
    EXPECT_FALSE(a->target);
    EXPECT_FALSE(a->peer);
    auto before = e().traceLog().errorCount();
    // There is no Probe to pass, so the call logs an error instead of running.
    a->peer.with([](Probe& p) { p.Ping(); }, "peer");
    EXPECT_EQ(e().traceLog().errorCount(), before + 1);
    EXPECT_EQ(h.value("get A Probe.target"), "null");
}

TEST(Templates, InstantiatedAtOwnPlaceAtAPointOrUnderAParent) {
    Harness h{registerProbe};
    // Placed at x 100 so that local and world positions differ for a child.
    h.scene("S", R"({"objects": [{"name": "UI Root", "position": [100, 0]}]})");
    h.buildList({"S"});
    // The target path starts at the template's own root name, not at a scene object.
    h.templ("Prefabs/Star", R"({"object": {"name": "Star", "position": [10, 20],
        "components": [{"type": "Probe", "label": "star", "target": "Star/Glow"}],
        "children": [{"name": "Glow"}]}})");
    journal().clear();
    auto& e = h.start();
    // The three ways of placing: the template's own position, a given point in its stead, and the
    // template's position relative to a parent, where 100 + 10 gives 110.
    GameObject* own = e.instantiate("Prefabs/Star");
    GameObject* at = e.instantiateAt("Prefabs/Star", {-50, 5, 0});
    GameObject* under = e.instantiate("Prefabs/Star", e.findPath("UI Root"));
    auto out = h.ok("frames 1");
    // Names are numbered among siblings: the second Star at the top is Star#2, while the one under
    // UI Root is the first there and keeps the plain name.
    EXPECT_EQ(grep(out, "spawn"),
              (std::vector<std::string>{"[0.000] spawn Prefabs/Star Star 10 20",
                                        "[0.000] spawn Prefabs/Star Star#2 -50 5",
                                        "[0.000] spawn Prefabs/Star UI Root/Star 110 20"}));
    EXPECT_EQ(own->worldPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(at->worldPosition(), (engine::Vec3{-50, 5, 0}));
    EXPECT_EQ(under->worldPosition(), (engine::Vec3{110, 20, 0}));
    // References inside a template point into its own copy.
    EXPECT_EQ(under->getComponent<Probe>()->target.get(), under->child("Glow"));
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "star Start"), 3);

    auto before = e.traceLog().errorCount();
    EXPECT_EQ(e.instantiate("Prefabs/Missing"), nullptr);
    // A key that climbs out of the asset folder is refused like a missing one, with null and one
    // error.
    EXPECT_EQ(e.instantiate("../secrets"), nullptr);
    EXPECT_EQ(e.traceLog().errorCount(), before + 2);
}

} // namespace
