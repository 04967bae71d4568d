// The interstitial ad manager against scripted networks: its start-up calls in
// order, the second network first with the first network's interstitial as the
// fallback, a fresh interstitial after each close, the history, the ad unit by store.
#include "ads/MyAdManager.h"
#include "platform/doubles.h"
#include "support.h"

using namespace testing_support;
using namespace platform_testing;

namespace {

// Drives the ad manager inside a headless engine whose two ad networks are scripted doubles.
// AdWorld writes a settings file and a one-scene game, starts the engine and runs one frame, so a
// test begins with both networks already set up. From there a test either sends commands to the
// manager or makes a double fire its events, then compares the "ad" and "log" trace lines, the
// doubles' counters and the manager's history. Trace lines reach a test by two roads: as the
// result of a command, or through the events list, which also catches what direct calls on the
// doubles cause.
const char* kSettings = R"({"store": "%STORE%",
    "adUnit": {"google": "unit-google", "amazon": "unit-amazon"}})";

// Members are destroyed in reverse order, so the harness goes first while both doubles and the
// events list are still alive. Moving h above them would let the engine's teardown reach objects
// that are already gone.
struct AdWorld {
    ScriptedFirstNetwork first;
    ScriptedSecondNetwork second;
    std::vector<std::string> events; // before h: the engine traces while it is torn down
    Harness h;

    // `besides`: more objects of the scene, written as JSON objects followed by a comma.
    explicit AdWorld(const std::string& store = "google", const std::string& besides = "") {
        // The settings have to be on disk before h.start(). The 7 is the length of the
        // placeholder, so "amazon" turns the first entry into "store": "amazon" and leaves both ad
        // units as they are.
        std::string s = kSettings;
        s.replace(s.find("%STORE%"), 7, store);
        h.dir.write("settings.json", s);
        // The extra objects land in front of _App in the same array, which is why each needs its
        // trailing comma; with an empty text the array holds _App alone.
        h.scene("S", R"({"objects": [)" + besides +
                         R"({"name": "_App", "components": [{"type": "MyAdManager"}]}]})");
        h.buildList({"S"});
        h.start();
        // The sink is added after start() but before the first frame. The networks' start-up calls
        // are made in that frame, so events holds them from the first one on.
        h.engine->traceLog().addSink([this](const std::string& l) { events.push_back(l); });
        h.ok("frames 1");
    }
    // Looks the component up afresh on each call and dereferences it unchecked, so the scene must
    // still hold _App with its MyAdManager.
    MyAdManager& manager() { return *h.engine->findPath("_App")->getComponent<MyAdManager>(); }
    // Runs a command and returns only what it caused (earlier direct calls are drained first).
    std::vector<std::string> ok(const std::string& cmd) {
        h.ok("frames 0");
        return h.ok(cmd);
    }
    // The texts of the trace lines of a kind, in order ("log", "ad").
    static std::vector<std::string> texts(const std::vector<std::string>& lines, const std::string& kind) {
        // Cuts off all that stands before the text. The offset is the kind's length plus 3, for
        // the bracket and the two spaces: with kind "ad", a line ending in "] ad first init" is
        // cut 5 characters after the bracket and gives "first init". Lines of other kinds are
        // dropped.
        std::vector<std::string> out;
        for (auto& l : lines) {
            const size_t at = l.find("] " + kind + " ");
            if (at != std::string::npos) out.push_back(l.substr(at + kind.size() + 3));
        }
        return out;
    }
};

TEST(MyAdManager, StartsBothNetworksInOrder) {
    AdWorld w;
    const std::vector<std::string> ad = {"first init",
                                         "first create unit-google",
                                         "first load unit-google",
                                         "second autocache true",
                                         "second consent NoBehavioral",
                                         "second initialized true",
                                         "second cache Default"};
    EXPECT_EQ(AdWorld::texts(w.events, "ad"), ad);
    EXPECT_EQ(AdWorld::texts(w.events, "log"), std::vector<std::string>{"Is Initialized: True"});
    EXPECT_TRUE(w.second.autoCaching);
    EXPECT_EQ(w.second.consents, std::vector<platform::ads::Consent>{platform::ads::Consent::NoBehavioral});
    // A history entry carries a line break at its end, while the same text in the trace has none;
    // the comparisons below depend on that difference.
    EXPECT_EQ(w.manager().delegateHistory, std::vector<std::string>{"Is Initialized: True\n"});
    EXPECT_EQ(w.second.subscribers(), 19u);
    // Disabled, every handler goes; enabled again, all nineteen come back once.
    w.ok("set _App MyAdManager.enabled false");
    EXPECT_EQ(w.second.subscribers(), 0u);
    w.ok("set _App MyAdManager.enabled true");
    EXPECT_EQ(w.second.subscribers(), 19u);
}

// Both networks have an advert here. If the first were left empty, its zero shows would prove
// nothing about which network has priority.
TEST(MyAdManager, SecondNetworkWithACachedAdvertIsShown) {
    AdWorld w;
    w.first.last->fill();
    w.second.cacheNow("Default");
    auto out = w.ok("call _App MyAdManager.ShowADHere");
    EXPECT_EQ(AdWorld::texts(out, "log"),
              (std::vector<std::string>{"shouldDisplayInterstitial @Default : True",
                                        "didDisplayInterstitial: Default"}));
    EXPECT_EQ(w.second.shows, 1);
    EXPECT_EQ(w.first.last->shows, 0); // the first network is not asked
    w.second.close("Default");
    // The history is newest first, so index 0 holding the close line means that the dismiss line
    // was written before it.
    EXPECT_EQ(w.manager().delegateHistory[0], "didCloseInterstitial: Default\n");
    EXPECT_EQ(w.manager().delegateHistory[1], "didDismissInterstitial: Default\n");
}

// Only the first network is filled. The second reports NoAdFound, and that makes the manager open
// the first network's interstitial within the same command.
TEST(MyAdManager, SecondEmptyFallsBackToTheFirstAndRequestsAFreshOneAfterClose) {
    AdWorld w;
    // Kept because first.last points to the replacement once the manager has created one; the
    // checks on the shown advert need the old object.
    ScriptedInterstitial* firstAd = w.first.last;
    w.first.last->fill();
    auto out = w.ok("call _App MyAdManager.ShowADHere");
    EXPECT_EQ(AdWorld::texts(out, "log"),
              (std::vector<std::string>{"didFailToLoadInterstitial: NoAdFound at location Default",
                                        "HandleInterstitialOpened event received"}));
    EXPECT_EQ(firstAd->shows, 1);

    // close() is called on the double and not through a command, so its lines are picked out of
    // events by position: all that was added after this index.
    const size_t from = w.events.size();
    firstAd->close(); // frees firstAd: the manager replaces it
    const std::vector<std::string> after(w.events.begin() + long(from), w.events.end());
    EXPECT_EQ(AdWorld::texts(after, "ad"),
              (std::vector<std::string>{"first closed", "first destroy", "first create unit-google",
                                        "first load unit-google"}));
    EXPECT_EQ(AdWorld::texts(after, "log"),
              std::vector<std::string>{"HandleInterstitialClosed event received"});
    // One unit from the start-up and one from the close. The new interstitial has been asked to
    // load once but nothing has filled it, so it must not count as loaded.
    EXPECT_EQ(w.first.units.size(), 2u);
    EXPECT_NE(w.first.last, firstAd);
    EXPECT_EQ(w.first.last->loads, 1);
    EXPECT_FALSE(w.manager().interstitial->isLoaded());
}

// Neither double is filled after the start-up, so the command runs through both networks and ends
// in the not-ready line without a show.
TEST(MyAdManager, BothEmptyOnlyLogs) {
    AdWorld w;
    auto out = w.ok("call _App MyAdManager.ShowADHere");
    EXPECT_EQ(AdWorld::texts(out, "log"),
              (std::vector<std::string>{"didFailToLoadInterstitial: NoAdFound at location Default",
                                        "Interstitial is not ready yet"}));
    EXPECT_EQ(w.first.last->shows, 0);
    // A failed load of the first network is logged and not retried.
    w.first.last->fail("No fill");
    EXPECT_EQ(AdWorld::texts(w.events, "log").back(),
              "HandleInterstitialFailedToLoad event received with message: No fill");
    // Still the single unit from the start-up: a retry that made a new interstitial would raise
    // this to 2.
    EXPECT_EQ(w.first.units.size(), 1u);
    // Asks the first network directly, so the second network's NoAdFound line is absent and the
    // not-ready line stands alone.
    EXPECT_EQ(AdWorld::texts(w.ok("call _App MyAdManager.ShowAdmobInterstitial"), "log"),
              std::vector<std::string>{"Interstitial is not ready yet"});
}

TEST(MyAdManager, HandlersWriteTheirLinesAndRewardedVideosAreRefused) {
    AdWorld w;
    using platform::ads::ClickError;
    using platform::ads::ImpressionError;
    auto& n = w.second;
    // Leaves the start-up lines out of the comparison, which is exact: a missing, extra or
    // misplaced log line fails it.
    const size_t from = w.events.size();
    n.didInitialize.fire(false);
    n.didClickInterstitial.fire("Default");
    n.didFailToRecordClick.fire("Default", ClickError::UriInvalid);
    n.didFailToLoadRewardedVideo.fire("Default", ImpressionError::Internal);
    n.didDismissRewardedVideo.fire("Default");
    n.didCloseRewardedVideo.fire("Default");
    n.didClickRewardedVideo.fire("Default");
    n.didCacheRewardedVideo.fire("Default");
    // The question is put with true, yet the manager's handler turns the answer to false and logs
    // that answer.
    EXPECT_FALSE(n.shouldDisplayRewardedVideo.ask(true, "Default"));
    n.didCompleteRewardedVideo.fire("Default", 5);
    n.didDisplayRewardedVideo.fire("Default");
    // Writes no log line: in the expected list the line of didDisplayRewardedVideo is followed
    // directly by that of willDisplayVideo.
    n.didPauseClickForConfirmation.fire();
    n.willDisplayVideo.fire("Default");
    n.didCacheInterstitial.fire("Default");
    // These two events come after the second network's last one. If the history took lines of the
    // first network, one of them would stand at its front instead of didCacheInterstitial.
    w.first.last->fill();
    w.first.last->leave();
    const std::vector<std::string> lines(w.events.begin() + long(from), w.events.end());
    EXPECT_EQ(AdWorld::texts(lines, "log"), (std::vector<std::string>{
                                                "didInitialize: False",
                                                "didClickInterstitial: Default",
                                                "didFailToRecordClick: UriInvalid at location: Default",
                                                "didFailToLoadRewardedVideo: Internal at location Default",
                                                "didDismissRewardedVideo: Default",
                                                "didCloseRewardedVideo: Default",
                                                "didClickRewardedVideo: Default",
                                                "didCacheRewardedVideo: Default",
                                                "shouldDisplayRewardedVideo @Default : False",
                                                "didCompleteRewardedVideo: reward 5 at location Default",
                                                "didDisplayRewardedVideo: Default",
                                                "willDisplayVideo: Default",
                                                "didCacheInterstitial: Default",
                                                "HandleInterstitialLoaded event received",
                                                "HandleInterstitialLeftApplication event received",
                                            }));
    // Only the second network's lines go to the history, newest first.
    EXPECT_EQ(w.manager().delegateHistory.front(), "didCacheInterstitial: Default\n");
    // Told not to show, the manager says False and the network keeps its advert.
    w.manager().showInterstitial = false;
    // With an advert cached, zero shows can only come from the manager's refusal. The single
    // expected log line also shows that a refusal does not fall back to the first network, though
    // that one was filled above.
    w.second.cacheNow("Default");
    EXPECT_EQ(AdWorld::texts(w.ok("call _App MyAdManager.ShowADHere"), "log"),
              std::vector<std::string>{"shouldDisplayInterstitial @Default : False"});
    EXPECT_EQ(w.second.shows, 0);
}

TEST(MyAdManager, HistoryKeepsTheNewestTwenty) {
    AdWorld w;
    for (int i = 1; i <= 25; ++i)
        w.ok("call _App MyAdManager.AddLog \"line " + std::to_string(i) + "\"");
    const auto& hist = w.manager().delegateHistory;
    ASSERT_EQ(hist.size(), 20u);
    EXPECT_EQ(hist.front(), "line 25\n");
    EXPECT_EQ(hist.back(), "line 6\n");
    // AddLog writes to the trace as well as to the history, and the limit does not touch the
    // trace.
    EXPECT_EQ(AdWorld::texts(w.events, "log").back(), "line 25");
}

TEST(MyAdManager, AmazonStoreUsesTheAmazonAdUnit) {
    AdWorld w("amazon");
    // The double notes the unit of each interstitial created, so the list shows the choice made at
    // start-up and, after the request below, the choice made again.
    EXPECT_EQ(w.first.units, std::vector<std::string>{"unit-amazon"});
    w.ok("call _App MyAdManager.RequestInterstitial");
    EXPECT_EQ(w.first.units, (std::vector<std::string>{"unit-amazon", "unit-amazon"}));
}

// The app controller holds the store platform it was told; the ad manager, which lies
// below it, follows that rather than the build's.
TEST(MyAdManager, TheAppControllersStorePlatformChoosesTheAdUnit) {
    // The settings say google while the added controller says amazon, so the two sources disagree
    // and the unit shows which one wins.
    AdWorld w("google", R"({"name": "_Lumen", "components": [{"type": "AudioSource"},
        {"type": "MyLumenSingleton", "userMessageAudio": "_Lumen", "androidPlatform": "amazon"}]},)");
    w.ok("call _App MyAdManager.RequestInterstitial");
    // Only the unit of the explicit request is checked; the one created during start-up is left
    // open.
    EXPECT_EQ(w.first.units.back(), "unit-amazon");
}

} // namespace
