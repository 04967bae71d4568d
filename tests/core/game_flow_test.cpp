// The game flow: the play cycle's draw without repetition, the end scene after
// sixteen games, the theme runs begun from a theme menu, the way home past the
// review prompt and the grown-up scenes behind the parent gate.
#include "core/menus.h"
#include "core_world.h"

#include <set>

using namespace core_testing;

namespace {

// Shares one world per test and adds a helper for stepping through the play cycle. LoadNextGame
// only asks for the scene, so the helper runs one frame before it reads the name. The result can
// also be "GameEnd", which the callers rely on to find the end of a cycle.
struct GameFlowTest : ::testing::Test {
    CoreWorld w;
    // Calls LoadNextGame in the current scene and lets the load happen.
    std::string next() {
        w.ok("call _LevelLoader LevelLoader.LoadNextGame");
        w.ok("frames 1");
        return w.scene();
    }
};

TEST_F(GameFlowTest, SixteenGamesOnceEachThenGameEndThenAFreshCycle) {
    w.startInMenu();
    // Marking the app as reviewed keeps the prompt from replacing the end scene.
    w.h.engine->prefs().set("reviewed", 1);
    std::set<std::string> seen;
    std::vector<std::string> order;
    // The list and the counter move in opposite directions: after the first draw 15 names are left
    // and the counter is 1, after the sixteenth none are left and it is 16.
    for (int i = 1; i <= 16; ++i) {
        const size_t from = w.events.size();
        const std::string s = next();
        order.push_back(s);
        EXPECT_TRUE(seen.insert(s).second) << s << " drawn twice";
        EXPECT_EQ(w.app().gamesList.size(), size_t(16 - i));
        EXPECT_EQ(LevelLoader::levelCounter, i);
        // Comparing the full set of log lines also rules out extra ones, such as a refill in
        // mid-cycle. The counter is logged before it is raised, so the first draw logs 0 although
        // it leaves 1.
        EXPECT_EQ(
            grep(w.since(from), "] log "),
            (std::vector<std::string>{grep(w.since(from), "log load next game")[0],
                                      grep(w.since(from), "log levelCounter " + std::to_string(i - 1))[0]}));
    }
    EXPECT_EQ(seen, std::set<std::string>(catalogue::gameScenes.begin(), catalogue::gameScenes.end()));
    // The games have to come in a drawn order and not simply in that of the catalogue. The harness
    // seed is fixed, so this outcome repeats from run to run.
    EXPECT_NE(order, std::vector<std::string>(catalogue::gameScenes.begin(), catalogue::gameScenes.end()));
    // The seventeenth call finds the counter at sixteen and opens the end scene instead of
    // drawing. That step also refills the list and sets the counter to zero, so the call after it
    // starts a new cycle with 15 names left.
    EXPECT_EQ(next(), "GameEnd");
    EXPECT_EQ(w.app().gamesList.size(), 16u);
    EXPECT_EQ(LevelLoader::levelCounter, 0);
    const std::string first = next();
    EXPECT_TRUE(seen.count(first));
    EXPECT_EQ(w.app().gamesList.size(), 15u);
    EXPECT_EQ(LevelLoader::levelCounter, 1);
    EXPECT_TRUE(w.errors().empty()) << ::testing::PrintToString(w.errors());
}

TEST_F(GameFlowTest, SameSeedSameOrder) {
    auto run = [&] {
        // Starting the app again puts the random draw back to the seed held in the harness
        // options. Without the restart the second run would carry on the first one's sequence.
        w.startInMenu();
        std::vector<std::string> order;
        for (int i = 0; i < 5; ++i)
            order.push_back(next());
        return order;
    };
    const auto a = run(), b = run();
    EXPECT_EQ(a, b);
}

TEST_F(GameFlowTest, BackAtTenKeepsTheCounterButTheMenuOperationResetsIt) {
    w.startInMenu();
    w.h.engine->prefs().set("reviewed", 1);
    for (int i = 0; i < 10; ++i)
        next();
    w.ok("key back");
    w.ok("frames 1");
    ASSERT_EQ(w.scene(), "MainMenu");
    EXPECT_EQ(w.app().gamesList.size(), 16u);
    EXPECT_EQ(LevelLoader::levelCounter, 10);
    // The counter stood at 10, so six more games bring it to 16 while the refilled list still
    // holds ten names. The next call opens the end scene all the same: the end of a cycle depends
    // on the counter and not on an empty list.
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(next(), "GameEnd");
    EXPECT_EQ(w.app().gamesList.size(), 10u);
    EXPECT_EQ(next(), "GameEnd");
    EXPECT_EQ(w.app().gamesList.size(), 16u);

    // Home through the flow's operation instead: the counter starts again.
    for (int i = 0; i < 10; ++i)
        next();
    // The counter is cleared by the call itself, whereas the list keeps its six names until the
    // menu has loaded one frame later.
    w.ok("call _LevelLoader LevelLoader.MainMenu");
    EXPECT_EQ(LevelLoader::levelCounter, 0);
    EXPECT_EQ(w.app().gamesList.size(), 6u); // refilled only when the menu has loaded
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "MainMenu");
    EXPECT_EQ(w.app().gamesList.size(), 16u);
}

TEST_F(GameFlowTest, AnEmptyListIsRefilledBeforeTheDraw) {
    // Play that begins outside the main menu (the level stepper) has never had the list filled.
    w.start();
    w.ok("load TestMiniGame");
    ASSERT_TRUE(w.app().gamesList.empty());
    // The refill puts in sixteen names and the draw takes one, which leaves the 15 checked below.
    // The draw counts as the first game of the cycle.
    auto out = w.ok("call _LevelLoader LevelLoader.LoadNextGame");
    EXPECT_EQ(grep(out, "log game list empty: refilled before the draw").size(), 1u);
    w.ok("frames 1");
    EXPECT_NE(std::find(catalogue::gameScenes.begin(), catalogue::gameScenes.end(), w.scene()),
              catalogue::gameScenes.end());
    EXPECT_EQ(w.app().gamesList.size(), 15u);
    EXPECT_EQ(LevelLoader::levelCounter, 1);
}

TEST_F(GameFlowTest, MainMenuOperationRoutesPastTheReviewPrompt) {
    // The rows show that the prompt comes when the app is not reviewed, has been put off fewer
    // than two times, and the child is not leaving the gate, the page of other apps or the review
    // scene. With the gate on, the prompt is reached through "ParentGate", which keeps "Review" as
    // its target.
    struct Row {
        const char* from;
        bool reviewed;
        int reviewCounter;
        bool gate;
        const char* expectScene;
        const char* expectGateTarget;
    } rows[] = {
        {"BreakBlocks", false, 0, true, "ParentGate", "Review"},
        {"BreakBlocks", false, 1, true, "ParentGate", "Review"},
        {"GameEnd", false, 0, false, "Review", ""},
        {"settings_temp", false, 1, false, "Review", ""},
        {"BreakBlocks", true, 0, true, "MainMenu", ""},
        {"settings_temp", false, 2, true, "MainMenu", ""},
        {"ParentGate", false, 0, true, "MainMenu", ""},
        {"MoreApps", false, 0, true, "MainMenu", ""},
        {"MoreApps", false, 0, false, "MainMenu", ""},
        {"Review", false, 0, true, "MainMenu", ""},
        {"Review", false, 1, false, "MainMenu", ""},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(std::string(r.from) + (r.reviewed ? " reviewed" : "") + " counter " +
                     std::to_string(r.reviewCounter) + (r.gate ? " gate" : " no gate"));
        w.startInMenu();
        auto& e = *w.h.engine;
        e.prefs().set("reviewed", 1); // no prompt while getting there
        w.ok(std::string("load ") + r.from);
        // The preference is taken away only once the starting scene is there, since "GameEnd" asks
        // for a review by itself.
        if (!r.reviewed) e.prefs().remove("reviewed");
        w.app().reviewCounter = r.reviewCounter;
        w.app().isParentGateActive = r.gate;
        // A value other than zero makes the reset visible. It is expected in each row, including
        // those where the prompt comes before the menu.
        LevelLoader::levelCounter = 7;
        w.ok("call _LevelLoader LevelLoader.MainMenu");
        w.ok("frames 1");
        EXPECT_EQ(w.scene(), r.expectScene);
        EXPECT_EQ(w.app().parentGateSceneToLoad, r.expectGateTarget);
        EXPECT_EQ(LevelLoader::levelCounter, 0);
    }
}

TEST_F(GameFlowTest, GrownUpScenesOpenThroughTheGateWhenItIsOn) {
    struct Row {
        const char* op;
        bool gate;
        const char* expectScene;
        const char* expectGateTarget;
    } rows[] = {
        {"LoadSettings", true, "ParentGate", "settings_temp"}, {"LoadSettings", false, "settings_temp", ""},
        {"ShowMoreApps", true, "ParentGate", "MoreApps"},      {"ShowMoreApps", false, "MoreApps", ""},
        {"ReviewAppPressed", true, "ParentGate", "Review"},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(std::string(r.op) + (r.gate ? " gate" : " no gate"));
        w.startInMenu();
        // The flag is set after the start because starting the app fills it from the build
        // settings. "ReviewAppPressed" has no row without the gate, as it then opens a popup in
        // place, which the next test covers.
        w.app().isParentGateActive = r.gate;
        w.ok(std::string("call _LevelLoader LevelLoader.") + r.op);
        w.ok("frames 1");
        EXPECT_EQ(w.scene(), r.expectScene);
        EXPECT_EQ(w.app().parentGateSceneToLoad, r.expectGateTarget);
    }
}

TEST_F(GameFlowTest, ReviewWithoutTheGateOpensInPlaceAndSpeaks) {
    w.startInMenu();
    w.app().isParentGateActive = false;
    w.ok("load TestMiniGame");
    auto out = w.ok("call _LevelLoader LevelLoader.ReviewAppPressed");
    EXPECT_EQ(grep(out, "audio _App/Voice play Lines/generic/TheKingAndQueenRequestAReview").size(), 1u);
    EXPECT_EQ(grep(out, "spawn Prefabs/Review_Popup UI Root/Review_Popup").size(), 1u);
    // Two frames give a requested load the time to happen, so the unchanged scene shows that none
    // was asked for.
    w.ok("frames 2");
    EXPECT_EQ(w.scene(), "TestMiniGame");
}

TEST_F(GameFlowTest, GameEndAsksForAReviewUntilAnsweredOrPutOffTwice) {
    struct Row {
        bool reviewed;
        int reviewCounter;
        bool prompt;
    } rows[] = {{false, 0, true}, {false, 1, true}, {false, 2, false}, {true, 0, false}};
    for (auto& r : rows) {
        SCOPED_TRACE(std::string(r.reviewed ? "reviewed" : "not reviewed") + " counter " +
                     std::to_string(r.reviewCounter));
        w.startInMenu();
        if (r.reviewed) w.h.engine->prefs().set("reviewed", 1);
        w.app().reviewCounter = r.reviewCounter;
        // Setting the counter to sixteen makes the next call open the end scene without sixteen
        // games being played first.
        LevelLoader::levelCounter = 16;
        w.ok("call _LevelLoader LevelLoader.LoadNextGame");
        w.ok("frames 1");
        ASSERT_EQ(w.scene(), "GameEnd");
        // The celebration plays out before the prompt takes the screen.
        w.ok("wait 3.8");
        EXPECT_EQ(w.scene(), "GameEnd");
        w.ok("wait 0.4");
        EXPECT_EQ(w.scene(), r.prompt ? "ParentGate" : "GameEnd");
    }
}

TEST_F(GameFlowTest, ReviewedStaysAnsweredInLaterRunsButPutOffsDoNot) {
    // A preferences file makes the answer outlive a restart within this test. The put-off counter
    // belongs to the controller and is not written there, so it begins at zero in each run.
    w.h.options.prefsFile = w.h.dir.file("prefs.json");
    w.startInMenu();
    w.app().reviewCounter = 2; // put off twice
    w.ok("load BreakBlocks");
    w.ok("call _LevelLoader LevelLoader.MainMenu");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "MainMenu");

    // A new run forgets the put-offs: the prompt comes again.
    w.startInMenu();
    EXPECT_EQ(w.app().reviewCounter, 0);
    w.ok("load BreakBlocks");
    w.ok("call _LevelLoader LevelLoader.MainMenu");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "ParentGate");
    w.h.engine->prefs().set("reviewed", 1);

    // Answered: never again, in this run or the next.
    w.startInMenu();
    // The two ways to the prompt are both tried, leaving an ordinary game and leaving the end
    // scene, and each has to lead straight to the menu.
    for (const char* s : {"BreakBlocks", "GameEnd"}) {
        w.ok(std::string("load ") + s);
        w.ok("frames 2");
        EXPECT_EQ(w.scene(), s);
        w.ok("call _LevelLoader LevelLoader.MainMenu");
        w.ok("frames 1");
        EXPECT_EQ(w.scene(), "MainMenu");
    }
}

TEST_F(GameFlowTest, SettingsContactButtonReachesContactUs) {
    w.startInMenu();
    w.ok("load settings_temp");
    auto out = w.ok("tap UI Root/Panel/Contact");
    // The support mail itself (or the alert without a mail account) is the outreach screens' own.
    EXPECT_FALSE(grep(out, "] mail ").empty() && grep(out, "] alert ").empty())
        << ::testing::PrintToString(out);
    EXPECT_EQ(w.scene(), "settings_temp");
}

// The whole cycle as a child plays it: Play in the menu, a dance in each game, the
// end scene, and Play again into a fresh cycle.
TEST_F(GameFlowTest, FullPlayCycleThroughDances) {
    w.startInMenu();
    w.h.engine->prefs().set("reviewed", 1);
    w.ok("tap UI Root/Play");
    w.ok("frames 1");
    std::set<std::string> played;
    for (int i = 0; i < 16; ++i) {
        const std::string game = w.scene();
        ASSERT_TRUE(played.insert(game).second) << game << " came twice";
        ASSERT_NE(std::find(catalogue::gameScenes.begin(), catalogue::gameScenes.end(), game),
                  catalogue::gameScenes.end());
        w.ok("call _App MyLumenSingleton.WinDance");
        // A dance takes 6.55 seconds to reach the next scene, so each pass ends in the next game.
        // After the sixteenth dance the counter is full, and the same step leads to the end scene.
        w.ok("wait 6.6");
    }
    EXPECT_EQ(played.size(), 16u);
    EXPECT_EQ(w.scene(), "GameEnd");
    EXPECT_EQ(w.app().gamesList.size(), 16u);
    w.ok("wait 1");
    w.ok("tap UI Root/PlayAgain");
    w.ok("frames 1");
    // The replayed game must be one of those already seen, since all sixteen were played in the
    // first cycle.
    EXPECT_TRUE(played.count(w.scene()));
    EXPECT_EQ(w.app().gamesList.size(), 15u);
    EXPECT_EQ(LevelLoader::levelCounter, 1);
    // One error expected per dance and completion: none, since every stub holds what the flow needs.
    EXPECT_TRUE(w.errors().empty()) << ::testing::PrintToString(w.errors());
}

// ---------------------------------------------------------------- theme runs

struct ThemeRunTest : GameFlowTest {
    // The scenes the current theme menu's tiles open, in the menu's order.
    std::vector<std::string> tiles() {
        std::vector<std::string> out;
        for (const auto& t : w.h.engine->findPath("UI Root/Games")->children())
            if (auto* open = t->getComponent<OpenScene>()) out.push_back(open->sceneName);
        return out;
    }
    // From the main menu into a theme's menu.
    void openTheme(const std::string& button) {
        w.ok("tap UI Root/Themes/" + button);
        w.ok("frames 1");
    }
    // The current game is won (its completion, as its last right move would call it)
    // and the level loader's next scene has loaded.
    std::string win() {
        w.ok("call _App MyLumenSingleton.UserCompletedAMiniGame");
        w.ok("wait 3.8");
        return w.scene();
    }
};

bool isCycleGame(const std::string& s) {
    return std::find(catalogue::gameScenes.begin(), catalogue::gameScenes.end(), s) !=
           catalogue::gameScenes.end();
}

// From a tile of each theme menu: every game of the theme once, in a drawn order, each
// leading on to the next after its celebration, then the theme's menu again, where a
// tile begins a fresh run. The play cycle's list and counter wait untouched meanwhile.
TEST_F(ThemeRunTest, EachThemeLeadsThroughItsGamesOnceEachAndBackToItsMenu) {
    struct Row {
        const char* button;
        const char* menu;
        size_t games; // tiles of the menu
        const char* tile;
    } rows[] = {
        {"Clinic", "Menu_Clinic", 15, "SprayCast"},
        {"WinterKitchen", "Menu_WinterKitchen", 15, "Skates"},
        {"FairLearning", "Menu_FairLearning", 17, "Balloons"},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.menu);
        w.startInMenu();
        w.h.engine->prefs().set("reviewed", 1);
        openTheme(r.button);
        ASSERT_EQ(w.scene(), r.menu);
        const std::vector<std::string> theme = tiles();
        ASSERT_EQ(theme.size(), r.games);
        const std::set<std::string> themeSet(theme.begin(), theme.end());
        LevelLoader::levelCounter = 3;

        w.ok(std::string("tap UI Root/Games/") + r.tile);
        w.ok("frames 1");
        std::vector<std::string> played;
        for (size_t i = 0; i < r.games; ++i) {
            const std::string game = w.scene();
            ASSERT_TRUE(themeSet.count(game)) << "game " << i + 1 << ": " << game;
            ASSERT_EQ(std::count(played.begin(), played.end(), game), 0) << game << " came twice";
            played.push_back(game);
            win();
        }
        EXPECT_EQ(played.front(), r.tile);
        EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), themeSet);
        EXPECT_NE(played, theme) << "drawn, not in the menu's order";
        EXPECT_EQ(w.scene(), r.menu) << "after the theme's last game";
        EXPECT_FALSE(w.app().themeRun.on());
        EXPECT_EQ(w.app().gamesList.size(), 16u);
        EXPECT_EQ(LevelLoader::levelCounter, 3);

        // The menu again: a tile begins a new run with every game of the theme to come.
        w.ok(std::string("tap UI Root/Games/") + r.tile);
        w.ok("frames 1");
        ASSERT_EQ(w.scene(), r.tile);
        const std::string second = win();
        EXPECT_TRUE(themeSet.count(second) && second != r.tile) << second;
        EXPECT_EQ(w.app().themeRun.toCome.size(), r.games - 2);
        EXPECT_TRUE(w.errors().empty()) << ::testing::PrintToString(w.errors());
    }
}

// A run ends where the child leaves the theme: home by the Back key, and from there
// Play is the play cycle and another theme is that theme's run.
TEST_F(ThemeRunTest, HomeEndsTheRunAndPlayOrAnotherThemeGoesItsOwnWay) {
    w.startInMenu();
    w.h.engine->prefs().set("reviewed", 1);
    openTheme("Clinic");
    w.ok("tap UI Root/Games/Thermometers");
    w.ok("frames 1");
    ASSERT_EQ(w.scene(), "Thermometers");
    const std::string clinicGame = win();
    ASSERT_TRUE(w.app().themeRun.on());
    w.ok("key back");
    w.ok("frames 1");
    ASSERT_EQ(w.scene(), "MainMenu");
    EXPECT_FALSE(w.app().themeRun.on());

    w.ok("tap UI Root/Play");
    w.ok("frames 1");
    EXPECT_TRUE(isCycleGame(w.scene())) << w.scene();
    EXPECT_TRUE(isCycleGame(win())) << w.scene();
    EXPECT_EQ(LevelLoader::levelCounter, 2);

    w.ok("key back");
    w.ok("frames 1");
    ASSERT_EQ(w.scene(), "MainMenu");
    openTheme("WinterKitchen");
    const std::vector<std::string> winter = tiles();
    w.ok("tap UI Root/Games/Skates");
    w.ok("frames 1");
    const std::string next = win();
    EXPECT_NE(std::find(winter.begin(), winter.end(), next), winter.end()) << next << " after " << clinicGame;
    EXPECT_NE(next, "Skates");
    EXPECT_EQ(w.app().themeRun.menu, "Menu_WinterKitchen");
    EXPECT_TRUE(w.errors().empty()) << ::testing::PrintToString(w.errors());
}

// A theme game loaded on its own, not from its menu's tile, goes on to the play cycle.
TEST_F(ThemeRunTest, AThemeGameLoadedOnItsOwnGoesOnToThePlayCycle) {
    for (const char* game : {"Thermometers", "Skates", "Balloons"}) {
        SCOPED_TRACE(game);
        w.startInMenu();
        w.ok(std::string("load ") + game);
        ASSERT_EQ(w.scene(), game);
        EXPECT_TRUE(isCycleGame(win())) << w.scene();
        EXPECT_EQ(LevelLoader::levelCounter, 1);
        EXPECT_FALSE(w.app().themeRun.on());
    }
}

} // namespace

// A build without a drawn game scene: Play must not strand the child.
TEST(GameFlowMissingScenes, AMissingGameSceneIsLoggedAndTheMenuStays) {
    // Passing false removes the copied game scene files, while the catalogue still lists their
    // names. A draw then picks a name that cannot be loaded.
    CoreWorld w(false);
    w.startInMenu();
    auto out = w.ok("tap UI Root/Play");
    w.ok("frames 1");
    EXPECT_EQ(grep(w.events, "is not in this build yet").size(), 1u);
    EXPECT_EQ(w.scene(), "MainMenu");
    // The name that failed to load has been taken from the list all the same, so another press
    // draws a different game. The second press below has to be answered with a message again,
    // which shows that the button still works.
    EXPECT_EQ(w.app().gamesList.size(), 15u);
    w.ok("tap UI Root/Play");
    EXPECT_EQ(grep(w.events, "is not in this build yet").size(), 2u);
}
