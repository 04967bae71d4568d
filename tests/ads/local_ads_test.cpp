// The local ad networks inside the app: an advert is a full-screen panel over the
// scene that takes every touch until its close button is tapped.
#include "ads/MyAdManager.h"
#include "core/core_world.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

#include <cmath>
#include <fstream>
#include <sstream>

using namespace core_testing;

namespace {

std::string shippedSettings() {
    std::ifstream in(std::string(KUBIKO_SOURCE_ASSETS) + "/settings.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped settings with the adverts' part replaced.
std::string withAdverts(const std::string& adverts) {
    std::string s = shippedSettings();
    const size_t end = s.rfind('}');
    return s.substr(0, end) + ", \"adverts\": " + adverts + "}\n";
}

TEST(LocalAdverts, AdvertOverTheEndSceneTakesTouchesUntilClosed) {
    CoreWorld w;
    w.h.dir.write(
        "settings.json",
        withAdverts(R"({"first": {"fill": "never"}, "second": {"fill": "always", "loadDelay": 0.5}})"));
    auto& e = w.startInMenu();
    w.ok("wait 1.2");
    EXPECT_EQ(e.findPath("Adverts/AdPanel"), nullptr); // not on the way in
    w.ok("load MainMenu");
    w.ok("wait 1.2"); // the menu asks for an advert when a child comes back to it
    ASSERT_NE(e.findPath("Adverts/AdPanel"), nullptr);
    w.ok("tap \"Adverts/AdPanel/Close\"");
    EXPECT_EQ(e.findPath("Adverts/AdPanel"), nullptr);

    w.ok("wait 31");
    e.prefs().set("reviewed", 1); // the end scene would otherwise open the review gate
    w.ok("load GameEnd");
    const size_t from = w.events.size();
    w.ok("wait 1.2");
    ASSERT_NE(e.findPath("Adverts/AdPanel"), nullptr);
    auto shown = w.since(from);
    EXPECT_EQ(grep(shown, "log shouldDisplayInterstitial @Default : True").size(), 1u);
    EXPECT_EQ(grep(shown, "log didDisplayInterstitial: Default").size(), 1u);
    // The game beneath waits: its buttons are not reached.
    w.ok("tap \"UI Root/PlayAgain\"");
    w.ok("frames 2");
    EXPECT_EQ(w.scene(), "GameEnd");
    ASSERT_NE(e.findPath("Adverts/AdPanel"), nullptr);
    // The name of one of the maker's other apps is on it.
    EXPECT_EQ(grep(w.events, "label Adverts/AdPanel/Name \"Kubiko").size(), 2u);

    const size_t closing = w.events.size();
    w.ok("tap \"Adverts/AdPanel/Close\"");
    w.ok("frames 1");
    EXPECT_EQ(e.findPath("Adverts/AdPanel"), nullptr);
    const auto closed = w.since(closing);
    EXPECT_EQ(grep(closed, "log didDismissInterstitial: Default").size(), 1u);
    EXPECT_EQ(grep(closed, "log didCloseInterstitial: Default").size(), 1u);
    w.ok("tap \"UI Root/PlayAgain\"");
    w.ok("frames 2");
    EXPECT_NE(w.scene(), "GameEnd"); // touches reach the game again
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

TEST(LocalAdverts, HeadlessFillsNothingUnlessAskedAndTheFirstNetworkIsTheFallback) {
    {
        CoreWorld w;
        w.h.dir.write("settings.json", shippedSettings());
        auto& e = w.startInMenu();
        w.ok("load MainMenu");
        w.ok("wait 3");
        EXPECT_EQ(e.findPath("Adverts/AdPanel"), nullptr);
        EXPECT_EQ(grep(w.events, "log Interstitial is not ready yet").size(), 1u);
        EXPECT_EQ(
            grep(w.events, "log HandleInterstitialFailedToLoad event received with message: No fill").size(),
            1u);
    }
    {
        CoreWorld w;
        w.h.dir.write(
            "settings.json",
            withAdverts(R"({"first": {"fill": "always", "loadDelay": 0.2}, "second": {"fill": "never"}})"));
        auto& e = w.startInMenu();
        w.ok("load MainMenu");
        w.ok("wait 1.2");
        ASSERT_NE(e.findPath("Adverts/AdPanel"), nullptr);
        EXPECT_EQ(grep(w.events, "log HandleInterstitialOpened event received").size(), 1u);
        w.ok("tap \"Adverts/AdPanel/Close\"");
        EXPECT_EQ(grep(w.events, "log HandleInterstitialClosed event received").size(), 1u);
        EXPECT_EQ(grep(w.events, "ad first create").size(), 2u); // a fresh one after the close
        w.ok("wait 0.5");
        EXPECT_EQ(grep(w.events, "log HandleInterstitialLoaded event received").size(), 2u);
    }
}

// The close button stands well away from every button of the scenes beneath, so a child
// who taps it twice does not land in the grown-ups' gate; and the first touch
// after the advert closes reaches the scene.
TEST(LocalAdverts, TheCloseButtonCoversNoButtonBeneathAndTouchesGoOnAfterIt) {
    for (const char* scene : {"MainMenu", "GameEnd"}) {
        SCOPED_TRACE(scene);
        CoreWorld w;
        w.h.dir.write("settings.json",
                      withAdverts(R"({"first": {"fill": "never"}, "second": {"fill": "always"}})"));
        auto& e = w.startInMenu();
        e.prefs().set("reviewed", 1);
        w.ok(std::string("load ") + scene);
        w.ok("wait 1.2");
        if (std::string(scene) == "MainMenu") {
            w.ok("load MainMenu"); // the menu asks only when a child comes back to it
            w.ok("wait 1.2");
        }
        engine::GameObject* close = e.findPath("Adverts/AdPanel/Close");
        ASSERT_NE(close, nullptr);
        const auto* closeArea = close->getComponent<engine::Widget>();
        const engine::Vec3 c = close->worldPosition();
        const engine::Vec2 cs = closeArea->worldSize();
        e.forEachObject([&](engine::GameObject& o) {
            if (!o.getComponent<engine::Button>() || o.path().rfind("Adverts", 0) == 0) return;
            const auto* area = o.getComponent<engine::Widget>();
            if (!area) return;
            const engine::Vec3 p = o.worldPosition();
            const engine::Vec2 s = area->worldSize();
            const float gap = 80; // about a child's fingertip
            const bool apart = std::fabs(p.x - c.x) >= (s.x + cs.x) / 2 + gap ||
                               std::fabs(p.y - c.y) >= (s.y + cs.y) / 2 + gap;
            EXPECT_TRUE(apart) << o.path() << " lies under the advert's close button";
        });
        w.ok("tap \"Adverts/AdPanel/Close\"");
        EXPECT_EQ(e.findPath("Adverts/AdPanel"), nullptr);
        // The very next tap is the scene's.
        const std::string next = std::string(scene) == "MainMenu" ? "UI Root/GrownUps" : "UI Root/PlayAgain";
        w.ok("tap \"" + next + "\"");
        w.ok("frames 2");
        EXPECT_NE(w.scene(), scene);
    }
}

} // namespace
