// The small scene behaviours, the build settings, the settings page, the page
// of other apps, the theme menus, and every core scene and template loading clean.
#include "core_world.h"

#include "engine/audio.h"
#include "platform/build_settings.h"

#include <cmath>
#include <fstream>

using namespace core_testing;

namespace {

// The second app's google identifier has characters that are refused when the settings are read,
// while its amazon one is valid, so the same entry covers both outcomes. MoreAppsPage edits this
// text by searching for the store value followed by "parentGate", so those two must stay adjacent
// and in this order.
const char* kSettings = R"({"store": "google", "parentGate": false,
  "package": {"google": "com.example.kubiko", "amazon": "com.example.kubiko.amz"},
  "otherApps": [
    {"name": "Blocks", "picture": "UI/theme_fair", "package": {"google": "com.example.blocks", "amazon": "com.example.blocks.amz"}},
    {"name": "Odd", "package": {"google": "x;rm -rf", "amazon": "com.example.odd"}}]})";

// Each row sets the stepper's number directly, taps one arrow and compares the number, label, tile
// and name. The limits hold rather than wrap: 16 then Up stays 16, and 1 then Down stays 1.
TEST(LevelStepper, StaysWithinOneToSixteenAndShowsTheGameItWouldLoad) {
    CoreWorld w;
    w.startInMenu();
    w.ok("load LevelStepper");
    struct Row {
        int start;
        const char* op;
        int expect;
        const char* name;
    } rows[] = {{16, "Up", 16, "Feed Chickens"}, {1, "Down", 1, "Break By Colour"},
                {5, "Up", 6, "Armour Boy"},      {5, "Down", 4, "Match Blocks"},
                {15, "Up", 16, "Feed Chickens"}, {2, "Down", 1, "Break By Colour"}};
    for (auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.start) + " " + r.op);
        // Written straight into the component, so a row does not depend on where the previous one
        // left the stepper.
        w.ok("set _Stepper Testing_Levels.testLevel " + std::to_string(r.start));
        auto out = w.ok(std::string("tap UI Root/Panel/") + r.op);
        EXPECT_EQ(w.h.value("get _Stepper Testing_Levels.testLevel"), std::to_string(r.expect));
        // The label line is expected even when the number does not move, as with 16 then Up, which
        // must still write "16" exactly once.
        EXPECT_EQ(grep(out, "label UI Root/Panel/Level \"" + std::to_string(r.expect) + "\"").size(), 1u)
            << ::testing::PrintToString(out);
        // Beside the number, the tile and the name of the game it would load.
        const std::string scene = catalogue::gameScenes[size_t(r.expect - 1)];
        // Levels count from 1 and the scene list from 0: 5 then Up gives level 6, whose tile comes
        // from gameScenes[5].
        EXPECT_EQ(w.h.value("get \"UI Root/Panel/Game\" Picture.picture"), "\"Games/" + scene + "/tile\"");
        EXPECT_EQ(w.h.value("get \"UI Root/Panel/Name\" Label.text"), std::string("\"") + r.name + "\"");
    }
    // Level 3 must open gameScenes[2]. In the build list the start-up scene holds index 0, so a
    // level's number is also its build index.
    w.ok("set _Stepper Testing_Levels.testLevel 3");
    w.ok("tap UI Root/Panel/Load");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), catalogue::gameScenes[2]); // build index 3
}

// Loads a made-up scene holding several small components at once and reads their effects from the
// trace of that load, then uses TestMiniGame for the speaker button.
TEST(SmallBehaviours, HideSpeakerNoteAndScreenPointFireworks) {
    CoreWorld w;
    w.startInMenu();
    // Target sits at the UI's top-left corner, measured from the centre: 960 left and 540 up.
    // Memo's Note is given no text, so the component's default must show.
    w.h.scene("Bits", R"({"objects": [
        {"name": "AndroidOnly", "components": [{"type": "HideOnAndroid"}]},
        {"name": "Target", "position": [-960, 540, 0]},
        {"name": "Tester", "components": [{"type": "ScreenSpaceTest", "targetPos": "Target"}]},
        {"name": "Memo", "components": [{"type": "Note"}, {"type": "CountStars"}]},
        {"name": "Track", "tag": "ParticlePositions", "components": [{"type": "Rollacoaster_Particles",
            "particles": ["Target", "Memo"]}]}]})");
    // The returned events cover the load command alone; no frame is run afterwards, so the hiding
    // and the fireworks have to happen as part of loading.
    auto out = w.ok("load Bits");
    EXPECT_EQ(grep(out, "destroy AndroidOnly").size(), 1u);
    EXPECT_EQ(w.h.engine->findPath("AndroidOnly"), nullptr);
    // The top-left corner of the UI is screen point (0, 0), taken as a world position.
    EXPECT_EQ(grep(out, "spawn Prefabs/Fireworks Fireworks 0 0").size(), 1u) << ::testing::PrintToString(out);
    EXPECT_EQ(w.h.value("get Memo Note.text"), "\"Type your note here\"");

    w.ok("load TestMiniGame");
    out = w.ok("tap UI Root/Speaker");
    // The tap is on the speaker, but the sound is expected from the _GameController object, so the
    // trace line carries that object's path.
    EXPECT_EQ(grep(out, "audio _GameController play Lines/Congrats/congrats1").size(), 1u);
}

// Four cases, each in a block with its own CoreWorld, so a settings file written for one cannot
// reach the next. Files and options are put in place before start(), since the settings must
// already hold once it returns.
TEST(BuildSettings, DefaultsShippedFileAndConfigReplacement) {
    {
        CoreWorld w; // no settings file in the asset folder
        w.start();
        const auto& s = platform::buildSettings();
        EXPECT_EQ(s.store, "google");
        EXPECT_TRUE(s.parentGate);
        // These defaults equal the values TheShippedFileIsValid expects from the real file, so a
        // new product name or version has to be changed in both tests.
        EXPECT_EQ(s.productName, "Kubiko");
        EXPECT_EQ(s.version, "1.31");
        EXPECT_TRUE(w.app().isParentGateActive);
        EXPECT_EQ(w.app().androidPlatform, "google");
    }
    {
        CoreWorld w;
        w.h.dir.write("settings.json", R"({"store": "amazon", "parentGate": false})");
        w.start();
        EXPECT_EQ(w.app().androidPlatform, "amazon");
        EXPECT_FALSE(w.app().isParentGateActive);
    }
    {
        CoreWorld w;
        // The shipped file says amazon and the config names no store. Getting google below shows
        // the missing value comes from the defaults and is not merged from this file.
        w.h.dir.write("settings.json", R"({"store": "amazon"})");
        // One good value beside two bad ones: a gate that is not a boolean and an identifier with
        // a space. Each bad value costs one error and falls back on its own, to true and to an
        // empty string, while version 2.0 is still taken.
        w.h.dir.write("other.json",
                      R"({"parentGate": "no", "version": "2.0", "package": {"google": "com.a b"}})");
        w.h.options.configFile = w.h.dir.file("other.json");
        w.start();
        const auto& s = platform::buildSettings();
        EXPECT_EQ(s.store, "google"); // the config replaces the shipped file as a whole
        EXPECT_EQ(s.version, "2.0");
        EXPECT_TRUE(s.parentGate);
        EXPECT_EQ(s.package.google, "");
        EXPECT_EQ(grep(w.errors(), "parentGate must be true or false").size(), 1u);
        EXPECT_EQ(grep(w.errors(), "not a package identifier").size(), 1u);
    }
    {
        CoreWorld w;
        // The JSON stops after the colon, so nothing can be parsed. That must give a single error
        // and full defaults, and the app must still reach the main menu.
        w.h.dir.write("broken.json", "{\"store\": ");
        w.h.options.configFile = w.h.dir.file("broken.json");
        w.start();
        EXPECT_EQ(grep(w.errors(), "build settings not read, defaults used").size(), 1u);
        EXPECT_EQ(w.app().androidPlatform, "google");
        w.ok("wait 1.1");
        EXPECT_EQ(w.scene(), "MainMenu");
    }
}

// Settings carry names a screen can show and a handful of apps: a name of
// 100,000 characters or 5,000 apps is refused with one error, not drawn.
TEST(BuildSettings, LengthsAndCountsAreBounded) {
    CoreWorld w;
    std::string apps;
    for (int i = 0; i < 5000; ++i)
        apps += std::string(i ? "," : "") + R"({"name": "App )" + std::to_string(i) + R"("})";
    // One app with an overlong name is put before the 5,000 generated ones, which makes the 5,001
    // in the expected error and gives the overlong name index 0.
    w.h.dir.write("settings.json", R"({"productName": ")" + std::string(100000, 'x') +
                                       R"(", "otherApps": [{"name": ")" + std::string(100000, 'y') +
                                       R"("},)" + apps + "]}");
    w.start();
    const auto& s = platform::buildSettings();
    // A refused name falls back to the default as a whole; it is not cut to 200 characters.
    EXPECT_EQ(s.productName, "Kubiko");
    EXPECT_EQ(grep(w.errors(), "productName is longer than 200 characters").size(), 1u);
    EXPECT_EQ(grep(w.errors(), "otherApps[0].name is longer than 200 characters").size(), 1u);
    EXPECT_EQ(grep(w.errors(), "otherApps holds 5001 apps; the first 24 are kept").size(), 1u);
    // The excess is dropped from the end of the list instead of the whole list being refused.
    EXPECT_EQ(s.otherApps.size(), 24u);
}

// Runs on the real built assets without CoreWorld, so no stub or test file stands in for the
// shipped settings.
TEST(BuildSettings, TheShippedFileIsValid) {
    Harness h({}, KUBIKO_BUILT_ASSETS);
    h.start(false);
    // Reads the file once more, directly, to get the result as a value. The error count that
    // follows covers both this read and the one-off start before it.
    const auto s =
        platform::readBuildSettings(*h.engine, std::string(KUBIKO_BUILT_ASSETS) + "/settings.json");
    EXPECT_EQ(h.engine->traceLog().errorCount(), 0);
    EXPECT_EQ(s.store, "google");
    EXPECT_TRUE(s.parentGate);
    EXPECT_EQ(s.productName, "Kubiko");
    EXPECT_EQ(s.version, "1.31");
    // From here on the fields are checked just for being filled in, so identifiers, the address
    // and the app list can change without touching this test.
    EXPECT_FALSE(s.package.google.empty());
    EXPECT_FALSE(s.package.amazon.empty());
    EXPECT_FALSE(s.adUnit.google.empty());
    EXPECT_FALSE(s.supportAddress.empty());
    EXPECT_FALSE(s.otherApps.empty());
}

TEST(MoreAppsPage, EachAppOpensItsStoreLink) {
    for (const char* store : {"google", "amazon"}) {
        SCOPED_TRACE(store);
        CoreWorld w;
        std::string text = kSettings;
        // Swaps the store name in place. The 8 is the length of "google" with its two quotes, so
        // the comma and the gate setting after it survive. If the pattern were not found, replace
        // would throw.
        text.replace(text.find("\"google\", \"parentGate\""), 8, std::string("\"") + store + "\"");
        w.h.dir.write("settings.json", text);
        w.startInMenu();
        // The settings text turns the parent gate off, so this tap leads straight to the page;
        // with the gate on it would stop at ParentGate.
        w.ok("tap UI Root/MoreApps");
        w.ok("frames 1");
        ASSERT_EQ(w.scene(), "MoreApps");
        EXPECT_NE(w.h.engine->findPath("UI Root/Apps/App1"), nullptr);
        // Entries are numbered from 1 in the order of the settings. App2 is listed for both
        // stores, even where its identifier was refused; the difference shows when it is tapped.
        EXPECT_NE(w.h.engine->findPath("UI Root/Apps/App2"), nullptr);
        auto out = w.ok("tap UI Root/Apps/App1");
        // Both the link scheme and the package depend on the store: google opens a market link
        // with the plain package, amazon an amzn link with the .amz one.
        const std::string want = std::string(store) == "google"
                                     ? "url market://details?id=com.example.blocks"
                                     : "url amzn://apps/android?p=com.example.blocks.amz";
        EXPECT_EQ(grep(out, want).size(), 1u) << ::testing::PrintToString(out);
        out = w.ok("tap UI Root/Apps/App2");
        if (std::string(store) == "google") {
            EXPECT_TRUE(grep(out, "] url").empty()); // its identifier was refused when the file was read
            EXPECT_FALSE(grep(out, "] error").empty());
        } else {
            EXPECT_EQ(grep(out, "url amzn://apps/android?p=com.example.odd").size(), 1u);
        }
        w.ok("tap UI Root/Home");
        w.ok("frames 1");
        EXPECT_EQ(w.scene(), "MainMenu"); // straight home from this page
    }
}

TEST(SettingsPage, MusicAndSoundSwitchesPersistAndApply) {
    CoreWorld w;
    // Both runs in this test share this preferences file, which is how the second startInMenu
    // finds what the first one stored.
    w.h.options.prefsFile = w.h.dir.file("prefs.json");
    w.h.dir.write("settings.json", R"({"parentGate": false})");
    w.startInMenu();
    w.ok("tap UI Root/GrownUps");
    w.ok("frames 1");
    ASSERT_EQ(w.scene(), "settings_temp");
    auto out = w.ok("tap UI Root/Panel/MusicToggle");
    EXPECT_EQ(grep(out, "pref musicOn 0").size(), 1u);
    EXPECT_EQ(grep(out, "audio _App/Music stop").size(), 1u);
    EXPECT_EQ(grep(out, "picture UI Root/Panel/MusicToggle UI/toggle_off").size(), 1u)
        << ::testing::PrintToString(out);
    EXPECT_TRUE(engine::AudioMix::muted(engine::AudioGroup::Music));
    out = w.ok("tap UI Root/Panel/SoundToggle");
    EXPECT_EQ(grep(out, "pref soundOn 0").size(), 1u);
    // One switch governs two audio groups: turning sound off has to mute the voice as well as the
    // effects, while music has its own switch.
    EXPECT_TRUE(engine::AudioMix::muted(engine::AudioGroup::Voice));
    EXPECT_TRUE(engine::AudioMix::muted(engine::AudioGroup::Effects));

    // The next run starts with the switches as they were left.
    w.startInMenu();
    // Checked before the settings page is opened in this run, so the stored switches must be
    // applied during start-up and not by the page.
    EXPECT_TRUE(engine::AudioMix::muted(engine::AudioGroup::Music));
    EXPECT_TRUE(engine::AudioMix::muted(engine::AudioGroup::Voice));
    w.ok("load settings_temp");
    EXPECT_EQ(w.h.value("get UI Root/Panel/MusicToggle Picture.picture"), "\"UI/toggle_off\"");
    // Switching music back on must also start the background track again, since switching it off
    // stopped the source as well as muting the group.
    out = w.ok("tap UI Root/Panel/MusicToggle");
    EXPECT_EQ(grep(out, "pref musicOn 1").size(), 1u);
    EXPECT_EQ(grep(out, "audio _App/Music play Music/background").size(), 1u);
    EXPECT_FALSE(engine::AudioMix::muted(engine::AudioGroup::Music));
    w.ok("tap UI Root/Home");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "Review"); // home from the settings passes the review prompt
}

TEST(ThemeMenus, ShowTheGamesThatExistOrAFriendlyPlaceholder) {
    CoreWorld w;
    w.startInMenu();
    auto out = w.ok("tap UI Root/Themes/Clinic");
    w.ok("frames 1");
    ASSERT_EQ(w.scene(), "Menu_Clinic");
    EXPECT_FALSE(w.h.engine->findPath("UI Root/Placeholder")->activeSelf());
    // Keep these names in the menu's order. The search below turns pages forward only and goes on
    // from the page where the previous game was found, so a name listed too late would stay hidden
    // and fail. The limit of ten pages keeps the search finite.
    for (const char* game : {"UI Root/Games/Thermometers", "UI Root/Games/Droppers",
                             "UI Root/Games/SprayCast", "UI Root/Games/Spots", "UI Root/Games/HeartBeat",
                             "UI Root/Games/Chairs", "UI Root/Games/DizzyStars"}) {
        engine::GameObject* entry = w.h.engine->findPath(game);
        ASSERT_NE(entry, nullptr) << game;
        // In the menu's order, on this page or a later one.
        for (int page = 0;
             page < 10 && !entry->activeSelf() && w.h.engine->findPath("UI Root/NextPage")->activeSelf();
             ++page) {
            w.ok("tap UI Root/NextPage");
            w.ok("frames 1");
        }
        EXPECT_TRUE(entry->activeSelf()) << game;
    }
    EXPECT_TRUE(grep(w.events, "Lines/generic/comingSoon").empty());

    // A theme menu none of whose games is built yet speaks its placeholder.
    w.h.scene("ThemeWithoutGames", R"({"objects": [{"name": "UI Root", "children": [
        {"name": "Games", "children": [
            {"name": "Later", "components": [{"type": "OpenScene", "sceneName": "NoSuchGame"}]}]},
        {"name": "Placeholder", "components": [{"type": "AudioSource", "clip": "Lines/generic/comingSoon"}]}]},
        {"name": "_Menu", "components": [{"type": "ThemeMenu", "games": "UI Root/Games",
                                          "placeholder": "UI Root/Placeholder"}]}]})");
    // NoSuchGame has no scene, so no tile is left to show. The placeholder must then be active and
    // its clip must play during the load itself.
    out = w.ok("load ThemeWithoutGames");
    EXPECT_TRUE(w.h.engine->findPath("UI Root/Placeholder")->activeSelf());
    EXPECT_FALSE(grep(out, "audio UI Root/Placeholder play Lines/generic/comingSoon").empty());

    // A theme menu whose list names one game that exists and one that does not.
    w.h.scene("ThemeWithGames", R"({"objects": [{"name": "UI Root", "children": [
        {"name": "Games", "components": [{"type": "Grid", "cellWidth": 300}], "children": [
            {"name": "Here", "components": [{"type": "OpenScene", "sceneName": "BreakBlocks"}]},
            {"name": "Later", "components": [{"type": "OpenScene", "sceneName": "NoSuchGame"}]}]},
        {"name": "Placeholder"}]},
        {"name": "_Menu", "components": [{"type": "ThemeMenu", "games": "UI Root/Games",
                                          "placeholder": "UI Root/Placeholder"}]}]})");
    // BreakBlocks exists as a stub and NoSuchGame does not. One playable game is enough to hide
    // the placeholder, and the tile without a scene is hidden by itself.
    w.ok("load ThemeWithGames");
    EXPECT_FALSE(w.h.engine->findPath("UI Root/Placeholder")->activeSelf());
    EXPECT_TRUE(w.h.engine->findPath("UI Root/Games/Here")->activeSelf());
    EXPECT_FALSE(w.h.engine->findPath("UI Root/Games/Later")->activeSelf());
    w.ok("call UI Root/Games/Here OpenScene.Open");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "BreakBlocks");
}

// A theme menu shows its games eight at a time in big tiles inside the 4:3 middle;
// the arrows turn the pages, show only where there is a page to turn to, and
// between them reach every game of the theme once.
TEST(ThemeMenus, ThePagesShowSixTilesAtMostAndTheArrowsReachEveryGame) {
    // Walks each menu from its first page to its last, collecting the visible tiles, then compares
    // them with the full list and walks back again.
    for (const char* menu : {"Menu_Clinic", "Menu_WinterKitchen", "Menu_FairLearning"}) {
        SCOPED_TRACE(menu);
        CoreWorld w;
        w.startInMenu();
        w.ok(std::string("load ") + menu);
        w.ok("frames 1");
        engine::Engine& e = *w.h.engine;
        // A reference to the live child list, usable across page turns because the test stays in
        // one scene; turning a page changes which tiles are active.
        const auto& tiles = e.findPath("UI Root/Games")->children();
        std::vector<std::string> seen;
        for (int page = 0; page < 10; ++page) {
            int shown = 0;
            for (const auto& t : tiles) {
                if (!t->activeSelf()) continue;
                ++shown;
                seen.push_back(t->name());
                const engine::Vec3 at = t->worldPosition();
                // The 4:3 middle reaches 720 units to either side and 540 up and down. With 120
                // kept free around the tile's centre, the centre may lie at most 600 across and
                // 420 up or down.
                EXPECT_LE(std::fabs(at.x) + 120, 720) << t->name();
                EXPECT_LE(std::fabs(at.y) + 120, 540) << t->name();
            }
            EXPECT_GE(shown, 1);
            EXPECT_LE(shown, 6);
            // The back arrow must be hidden on the first page and visible on each later one.
            EXPECT_EQ(e.findPath("UI Root/PreviousPage")->activeSelf(), page > 0) << "page " << page;
            if (!e.findPath("UI Root/NextPage")->activeSelf()) break;
            w.ok("tap UI Root/NextPage");
            w.ok("frames 1");
        }
        std::vector<std::string> all;
        for (const auto& t : tiles)
            all.push_back(t->name());
        // Comparing whole lists catches a missing tile, a repeated one and a wrong order together.
        EXPECT_EQ(seen, all) << "every game once, in the menu's order";
        // With more than eight games and at most six on a page, there are at least two pages, so
        // the arrows really are exercised. Fifteen games, for instance, need three or more.
        EXPECT_GT(all.size(), 8u);
        // Ends when the back arrow hides itself, which is the sign that the first page is reached.
        while (e.findPath("UI Root/PreviousPage")->activeSelf()) {
            w.ok("tap UI Root/PreviousPage");
            w.ok("frames 1");
        }
        EXPECT_TRUE(tiles.front()->activeSelf()) << "back to the first page";
    }
}

// Every core scene and template of the real build loads without a single error line.
TEST(CoreScenes, LoadCleanWithTheBuiltAssets) {
    Harness h({}, KUBIKO_BUILT_ASSETS);
    h.start();
    h.engine->prefs().set("reviewed", 1); // "GameEnd" would open the (not yet built) gate
    EXPECT_EQ(h.value("scene"), "Startup");
    for (const char* s : {"MainMenu", "GameEnd", "settings_temp", "MoreApps", "LevelStepper", "Menu_Clinic",
                          "Menu_WinterKitchen", "Menu_FairLearning", "TestMiniGame"}) {
        SCOPED_TRACE(s);
        // The count is taken anew for each scene, so an error is reported under the name of the
        // scene that raised it.
        const long before = h.engine->traceLog().errorCount();
        h.ok(std::string("load ") + s);
        // Lets the scene run for half a second, so errors raised after the load are counted too.
        h.ok("wait 0.5");
        EXPECT_EQ(h.value("scene"), s);
        EXPECT_EQ(h.engine->traceLog().errorCount(), before);
    }
    for (const char* t :
         {"Prefabs/Fireworks", "Prefabs/Virur_dance", "Prefabs/Zozez_dance", "misc/myParticles"}) {
        SCOPED_TRACE(t);
        const long before = h.engine->traceLog().errorCount();
        // The parent is the UI Root of the scene loaded last, TestMiniGame. If the list above is
        // reordered, its last scene still needs an object of that name.
        EXPECT_NE(h.engine->instantiate(t, h.engine->find("UI Root")), nullptr);
        h.ok("wait 0.2");
        EXPECT_EQ(h.engine->traceLog().errorCount(), before);
    }
    // The theme games follow the fixed part of the list.
    EXPECT_GE(h.engine->buildList().size(), 25u);
    EXPECT_EQ(h.engine->buildList()[0], "Startup");
    // Index 0 is the start-up scene, so game i sits at i + 1. The level stepper's numbers rely on
    // this fixed order.
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(h.engine->buildList()[i + 1], catalogue::gameScenes[i]);
    // The total since start-up, which also takes in errors raised outside the counted stretches,
    // such as during the start itself.
    EXPECT_EQ(h.engine->traceLog().errorCount(), 0);
}

} // namespace
