// The app controller: start-up, the spoken feedback cycles, the dance and the
// completion with their delays, fireworks, the advert throttle, Back/Escape and
// the single-instance rule.
#include "core_world.h"

using namespace core_testing;

namespace {

// Each test gets its own CoreWorld with a separate temporary asset folder. Building it does not
// start the app: a test calls start() for the start-up scene at time zero, or startInMenu() to let
// 1.1 seconds pass first. LevelLoader::levelCounter and MyLumenSingleton::Instance() are static,
// so they are not held by this fixture.
struct AppControllerTest : ::testing::Test {
    CoreWorld w;
};

TEST_F(AppControllerTest, StartupShowsForOneSecondThenMainMenuWithRocks) {
    auto& e = w.start();
    EXPECT_EQ(w.scene(), "Startup");
    // The two waits straddle the one-second mark: 0.95 leaves the start-up scene up, and a further
    // 0.1 brings the clock to 1.05, by when the menu must have arrived.
    w.ok("wait 0.95");
    EXPECT_EQ(w.scene(), "Startup");
    // Started: the chime player is added, the reference list is built, the list waits for the menu.
    EXPECT_EQ(w.app().gamesList_reference,
              std::vector<std::string>(catalogue::gameScenes.begin(), catalogue::gameScenes.end()));
    EXPECT_TRUE(w.app().gamesList.empty());
    ASSERT_TRUE(w.app().magicAudioSource);
    // The chime player sits on the controller's own object, unlike Voice and Music, which are
    // children of it. The trace path of a chime is therefore "_App" without a child name.
    EXPECT_EQ(&w.app().magicAudioSource.get()->gameObject(), &w.app().gameObject());

    auto out = w.ok("wait 0.1");
    ASSERT_EQ(grep(out, "scene MainMenu").size(), 1u);
    // The arrival time comes from the trace stamp, because the clock after the wait only says that
    // the menu came at some point before 1.05. The window allows two frames of 1/60 second after
    // the full second.
    const double arrived = stamp(grep(out, "scene MainMenu")[0]);
    EXPECT_GE(arrived, 1.0);
    EXPECT_LT(arrived, 1.0 + 2.0 / 60);
    auto rocks = grep(out, "audio _App/Voice oneshot SoundFx/rocks");
    ASSERT_EQ(rocks.size(), 1u);
    // The stamps are compared for equality, so the sound has to start in the very frame the menu
    // arrives.
    EXPECT_EQ(stamp(rocks[0]), arrived);
    EXPECT_EQ(w.app().gamesList.size(), 16u);
    EXPECT_EQ(w.app().reviewCounter, 0);
    EXPECT_EQ(e.traceLog().errorCount(), 0);
}

// The rows form one running conversation, so their order matters: each expected line follows from
// the state and the clock that the row before it left. CoreWorld gives the voice clips a length of
// 1.5 seconds.
TEST_F(AppControllerTest, PraiseAndTryAgainCyclesWaitForTheVoice) {
    w.startInMenu();
    // Rows: operation, the line it should say (empty: none, the voice is still speaking).
    struct Row {
        const char* op;
        double waitBefore;
        const char* line;
    } rows[] = {
        {"UserScoredAPoint", 0, "Lines/Congrats/congrats2"}, // the menu's one-shot does not hold it back
        {"UserScoredAPoint", 0.5, ""},                       // still speaking: nothing, state kept
        {"UserMadeAMistake", 0.5, ""},                       // the two cycles share the voice
        {"UserScoredAPoint", 1.0, "Lines/Congrats/congrats3"},
        {"UserScoredAPoint", 1.5, "Lines/Congrats/congrats4"},
        {"UserScoredAPoint", 1.5, "Lines/Congrats/congrats1"},
        {"UserScoredAPoint", 1.5, "Lines/Congrats/congrats2"},
        {"UserMadeAMistake", 1.5, "Lines/TryAgain/mistake2"},
        {"UserMadeAMistake", 1.5, "Lines/TryAgain/mistake3"},
        {"UserMadeAMistake", 1.5, "Lines/TryAgain/mistake1"},
        {"UserMadeAMistake", 1.5, "Lines/TryAgain/mistake2"},
    };
    for (auto& r : rows) {
        // The second and third rows come 0.5 and 1.0 seconds after the first line began, inside
        // its 1.5 seconds, and so say nothing. The fourth comes at 2.0 seconds, when the voice is
        // free again, and continues with congrats3.
        if (r.waitBefore > 0) w.ok("wait " + std::to_string(r.waitBefore));
        // The character at index 4 tells the two operations apart: "UserScoredAPoint" has S there
        // and "UserMadeAMistake" has M. The message is copied before the call, since a line that
        // is spoken moves it on.
        const std::string before = r.op[4] == 'S' ? w.app().lastScoreMessage : w.app().lastMistakeMessage;
        auto out = grep(w.ok(std::string("call _App MyLumenSingleton.") + r.op), "audio _App/Voice");
        SCOPED_TRACE(std::string(r.op) + " from " + before);
        if (*r.line) {
            ASSERT_EQ(out.size(), 1u);
            EXPECT_NE(out[0].find(std::string("play ") + r.line), std::string::npos) << out[0];
        } else {
            EXPECT_TRUE(out.empty());
            // A refused call must not advance its cycle. Otherwise a child who taps quickly would
            // skip lines, and the fourth row would say congrats4 instead of congrats3.
            EXPECT_EQ(before, r.op[4] == 'S' ? w.app().lastScoreMessage : w.app().lastMistakeMessage);
        }
    }
    // The cycles run on across scenes.
    w.ok("load TestMiniGame");
    EXPECT_EQ(w.app().lastScoreMessage, "congrats2");
    EXPECT_EQ(w.app().lastMistakeMessage, "mistake2");
    // The last row has just started a mistake line. Without this wait the voice would still be
    // busy and the next call would stay silent.
    w.ok("wait 1.5");
    EXPECT_EQ(
        grep(w.ok("call _App MyLumenSingleton.UserScoredAPoint"), "play Lines/Congrats/congrats3").size(),
        1u);
}

// Four rounds are played in a row, each in the game that the round before led to. The fourth
// expected line equals the first, which shows the cycle of three starting over, and the two dance
// operations alternate to show that they share that cycle.
TEST_F(AppControllerTest, DanceReplacesPlayersSaysWinLinesInTurnAndMovesOnAfterSixPointFiveFiveSeconds) {
    w.startInMenu();
    w.ok("load BreakByColour");
    const char* lines[] = {"welldone3-03_REDO", "welldone3-01", "welldone3-02", "welldone3-03_REDO"};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("dance " + std::to_string(round + 1));
        const std::string game = w.scene();
        ASSERT_NE(game, "MainMenu");
        // The trace position and the clock are taken before the call, so since(from) covers the
        // whole round and the delays below are measured from the request for the dance.
        const size_t from = w.events.size();
        const double t0 = w.h.engine->time();
        auto out =
            w.ok("call _App MyLumenSingleton." + std::string(round % 2 ? "WinDanceZozez" : "WinDance"));
        EXPECT_EQ(grep(out, "audio _App/Music stop").size(), 1u);
        EXPECT_EQ(grep(out, "spawn Prefabs/Virur_dance UI Root/Virur_dance").size(), 1u);
        EXPECT_EQ(grep(out, "spawn Prefabs/Zozez_dance UI Root/Zozez_dance").size(), 1u);
        EXPECT_EQ(grep(out, std::string("audio _App/WinLine oneshot Lines/GameWin/") + lines[round]).size(),
                  1u);
        // The characters go at the end of the frame.
        auto frame = w.ok("frames 1");
        EXPECT_EQ(grep(frame, "destroy UI Root/Hero").size(), 1u);
        EXPECT_EQ(grep(frame, "destroy UI Root/Friend").size(), 1u);
        // Both stub characters carry the tag, so a null result means that neither of them is left.
        EXPECT_TRUE(w.h.engine->findWithTag("Player") == nullptr);

        w.ok("wait 6.6");
        auto all = w.since(from);
        auto completion = grep(all, "audio _App/Voice oneshot SoundFx/fireworks");
        ASSERT_EQ(completion.size(), 1u);
        // The completion follows the dance by 2.8 seconds and the next game follows the completion
        // by 3.75, which gives the 6.55 checked further down. Changing either delay moves that
        // total.
        EXPECT_NEAR(stamp(completion[0]) - t0, 2.8, 1.5 / 60);
        EXPECT_EQ(grep(all, "spawn misc/myParticles myParticles").size(), 1u);
        auto next = grep(all, "log load next game");
        ASSERT_EQ(next.size(), 1u);
        EXPECT_NEAR(stamp(next[0]) - t0, 6.55, 1.5 / 60);
        auto music = grep(all, "audio _App/Music play Music/background");
        ASSERT_EQ(music.size(), 1u);
        // The music that the dance stopped comes back in the same frame that asks for the next
        // game, not earlier during the celebration.
        EXPECT_EQ(stamp(music[0]), stamp(next[0]));
        EXPECT_NE(w.scene(), game);
        EXPECT_TRUE(w.app().levelLoaderRef.get() == nullptr); // its scene is gone
    }
}

TEST_F(AppControllerTest, CompletionWithoutDanceMovesOnAfterThreeSeventyFive) {
    w.startInMenu();
    w.ok("load TestMiniGame");
    const size_t from = w.events.size();
    const double t0 = w.h.engine->time();
    w.ok("call _App MyLumenSingleton.UserCompletedAMiniGame");
    // The completion looks the level loader up itself when it runs, in whatever scene is current
    // then. The reference is filled as soon as the call returns, well before the delayed load uses
    // it.
    EXPECT_EQ(w.app().levelLoaderRef.get(), w.h.engine->find("_LevelLoader")->getComponent<LevelLoader>());
    w.ok("wait 3.8");
    auto next = grep(w.since(from), "log load next game");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NEAR(stamp(next[0]) - t0, 3.75, 1.5 / 60);
    EXPECT_NE(w.scene(), "TestMiniGame");
}

// A completion still pending when the child opens a theme menu or the level
// stepper finds no level loader there: a log line, no error, no next game.
TEST_F(AppControllerTest, CompletionLandingInAMenuIsALogLineNotAnError) {
    for (const char* menu : {"Menu_Clinic", "LevelStepper"}) {
        SCOPED_TRACE(menu);
        // Starting again for each menu also clears the recorded events, so the error check below
        // sees this round alone.
        w.startInMenu();
        w.ok("load TestMiniGame");
        w.ok("call _App MyLumenSingleton.WinDance");
        w.ok(std::string("load ") + menu);
        const size_t from = w.events.size();
        // The dance was asked for just before the menu was loaded, so three seconds take the clock
        // past its completion at 2.8.
        w.ok("wait 3");
        EXPECT_EQ(
            grep(w.since(from), std::string("log UserCompletedAMiniGame: no next game from scene ") + menu)
                .size(),
            1u);
        EXPECT_TRUE(w.errors().empty()) << w.errors().front();
        // A next game scheduled by that completion would come at 2.8 + 3.75 = 6.55 seconds.
        // Waiting four more seconds reaches 7, so the unchanged scene shows that none was
        // scheduled.
        w.ok("wait 4");
        EXPECT_EQ(w.scene(), menu);
    }
}

TEST_F(AppControllerTest, CompletionPendingWhenTheChildLeavesRunsInTheNewScene) {
    w.startInMenu();
    w.ok("load TestMiniGame");
    const size_t from = w.events.size();
    w.ok("call _App MyLumenSingleton.WinDance");
    w.ok("wait 1");
    w.ok("key back");
    // The back key asks for the menu, and the load happens in the following frame. The driver's
    // own "load" command needs no such frame before the scene name is read.
    w.ok("frames 1");
    ASSERT_EQ(w.scene(), "MainMenu");
    w.ok("wait 2");
    // The completion found the main menu's level loader and schedules the next game from there.
    EXPECT_EQ(grep(w.since(from), "oneshot SoundFx/fireworks").size(), 1u);
    EXPECT_EQ(&w.app().levelLoaderRef.get()->gameObject(), w.h.engine->find("_LevelLoader"));
    w.ok("wait 4");
    EXPECT_EQ(grep(w.since(from), "log load next game").size(), 1u);
    EXPECT_NE(w.scene(), "MainMenu");
    // One next game was loaded, so the counter stands at one. Leaving by the back key did not
    // count as a game.
    EXPECT_EQ(LevelLoader::levelCounter, 1);
}

TEST_F(AppControllerTest, FireworksAtTheTouchPointGoAfterOnePointTwoSeconds) {
    w.startInMenu();
    w.ok("load TestMiniGame");
    // No finger on the screen: nothing.
    EXPECT_TRUE(grep(w.ok("call _App MyLumenSingleton.AddFireworks"), "spawn").empty());
    // The finger has to be down while the operation runs, because the position is read from the
    // touch at that moment. It can be lifted straight afterwards, as the fireworks have been
    // placed by then.
    w.ok("press 300 -200");
    auto out = w.ok("call _App MyLumenSingleton.AddFireworks");
    w.ok("release");
    auto spawn = grep(out, "spawn Prefabs/Fireworks Fireworks 300 -200");
    ASSERT_EQ(spawn.size(), 1u) << ::testing::PrintToString(out);
    engine::GameObject* fw = w.h.engine->find("Fireworks");
    ASSERT_NE(fw, nullptr);
    EXPECT_EQ(fw->parent(), nullptr); // a root, not under "UI Root"
    EXPECT_FLOAT_EQ(fw->worldPosition().z, 0.41f);
    const size_t from = w.events.size();
    w.ok("wait 1.3");
    auto gone = grep(w.since(from), "destroy Fireworks");
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_NEAR(stamp(gone[0]) - stamp(spawn[0]), 1.2, 1.5 / 60);
}

TEST_F(AppControllerTest, MagicChimeIsAOneShotOnItsOwnPlayer) {
    w.startInMenu();
    auto out = w.ok("call _App MyLumenSingleton.MagicSoundFx");
    EXPECT_EQ(grep(out, "oneshot SoundFx/magic-chime-01").size(), 1u);
    // The space after "_App" keeps the children out of the match: a sound on "_App/Voice" or
    // "_App/WinLine" would not count here.
    EXPECT_EQ(grep(out, "audio _App oneshot").size(), 1u)
        << ::testing::PrintToString(out); // the added player
}

TEST_F(AppControllerTest, AdvertThrottleDropsARequestWithinThirtySeconds) {
    w.start();
    // A scene asking for an advert on entry, reached before the main menu (which asks for one too).
    w.h.scene("AdScene", R"({"objects": [{"name": "Asker", "components": [{"type": "ShowAd"}]}]})");
    const size_t from = w.events.size();
    w.ok("load AdScene");
    // The flag goes up with the request and comes down about a second later, when the request has
    // been dealt with, whether an advert was shown or not.
    EXPECT_TRUE(w.app().adTrigger);
    w.ok("wait 0.9");
    EXPECT_TRUE(w.app().adTrigger); // asked 1 s after the request
    w.ok("wait 0.15");
    EXPECT_FALSE(w.app().adTrigger);
    auto shown = grep(w.since(from), "log interstitial requested");
    ASSERT_EQ(shown.size(), 1u);

    w.ok("wait 9");
    w.ok("call _App MyLumenSingleton.ShowAd"); // 10 s after the advert
    // The request is given time to run its course. The counts start from the same trace position
    // as before, so one advert in total means that this request added none.
    w.ok("wait 1.05");
    EXPECT_EQ(grep(w.since(from), "log interstitial requested").size(), 1u);
    EXPECT_EQ(grep(w.since(from), "log advert request dropped").size(), 1u);
    EXPECT_FALSE(w.app().adTrigger);

    // The throttle is the app controller's, so it holds across scenes.
    w.ok("load TestMiniGame");
    // The wait tops the time since the advert up to 31 seconds. With an advert at 3.0 and the
    // clock at 13.1, it is 31 - 10.1 = 20.9. The dropped request came only about 21 seconds
    // earlier, so a drop must not restart the thirty seconds.
    w.ok("wait " + std::to_string(31 - (w.h.engine->time() - stamp(shown[0]))));
    w.ok("call _App MyLumenSingleton.ShowAd"); // 31 s after the advert
    EXPECT_TRUE(w.app().adTrigger);
    w.ok("wait 1.05");
    EXPECT_EQ(grep(w.since(from), "log interstitial requested").size(), 2u);
    EXPECT_FALSE(w.app().adTrigger);
}

TEST_F(AppControllerTest, BackKeyLeadsHomeFromAnySceneAndQuitsInTheMenu) {
    w.startInMenu();
    for (const char* from : {"BreakByColour", "settings_temp", "GameEnd", "TestMiniGame"}) {
        SCOPED_TRACE(from);
        w.h.engine->prefs().set("reviewed", 1); // GameEnd would ask for a review
        w.ok(std::string("load ") + from);
        // Emptying the list makes the refill visible: finding sixteen names afterwards proves that
        // arriving in the menu filled it again.
        w.app().gamesList.clear();
        LevelLoader::levelCounter = 5;
        auto out = w.ok("key back");
        w.ok("frames 1");
        EXPECT_EQ(w.scene(), "MainMenu");
        EXPECT_EQ(w.app().gamesList.size(), 16u);
        EXPECT_EQ(LevelLoader::levelCounter, 5); // not through the flow: no reset, no review
        EXPECT_TRUE(grep(w.events, "quit").empty());
    }
    auto out = w.ok("key back");
    EXPECT_EQ(grep(out, "] quit").size(), 1u);
    EXPECT_TRUE(w.h.engine->quitRequested());
}

// A hand holds the key for several frames, and the menu arrives while it is still down:
// one press is one step home, and only a new press in the menu quits.
TEST_F(AppControllerTest, BackActsOnThePressNotWhileTheKeyIsHeld) {
    w.startInMenu();
    w.ok("load FeedVirur");
    w.h.engine->input().setBack(true);
    w.ok("frames 1"); // the press asks for the menu
    EXPECT_EQ(w.scene(), "FeedVirur");
    w.ok("frames 1"); // the menu loads with the key still down
    EXPECT_EQ(w.scene(), "MainMenu");
    w.ok("frames 30"); // held for half a second more
    EXPECT_EQ(w.scene(), "MainMenu");
    EXPECT_FALSE(w.h.engine->quitRequested());
    w.h.engine->input().setBack(true); // the platform saying "down" again is no new press
    w.ok("frames 1");
    EXPECT_FALSE(w.h.engine->quitRequested());
    w.h.engine->input().setBack(false);
    w.ok("frames 1");
    EXPECT_FALSE(w.h.engine->quitRequested());
    w.h.engine->input().setBack(true); // a new press in the menu
    auto out = w.ok("frames 1");
    EXPECT_EQ(grep(out, "] quit").size(), 1u);
    EXPECT_TRUE(w.h.engine->quitRequested());
}

// Pressed and let go between two frames: the press is still seen, once.
TEST_F(AppControllerTest, BackPressedAndLetGoBetweenFramesGoesHomeOnce) {
    w.startInMenu();
    w.ok("load FeedVirur");
    w.h.engine->input().setBack(true);
    w.h.engine->input().setBack(false);
    w.ok("frames 2");
    EXPECT_EQ(w.scene(), "MainMenu");
    w.ok("frames 5");
    EXPECT_FALSE(w.h.engine->quitRequested());
}

TEST_F(AppControllerTest, ALaterControllerCopyLeavesTheFirstWithItsState) {
    w.startInMenu();
    MyLumenSingleton* first = &w.app();
    w.ok("call _App MyLumenSingleton.UserScoredAPoint");
    w.ok("call _LevelLoader LevelLoader.LoadNextGame");
    // The list is copied by value, with one game already drawn from it. A reference would follow
    // later changes, and the comparison below would then prove nothing.
    const auto list = first->gamesList;
    // The second controller is given a different last message and a different store, so state
    // leaking from the copy into the first one would show. Its music is set to play on awake,
    // which would leave a trace line if the copy were allowed to wake fully.
    w.h.scene("SecondHome", R"({"objects": [
        {"name": "_App", "components": [{"type": "ApplySettings"},
            {"type": "MyLumenSingleton", "userMessageAudio": "_App/Voice", "music": "_App/Music",
             "lastScoreMessage": "congrats4", "androidPlatform": "amazon"}],
         "children": [{"name": "Voice", "components": [{"type": "AudioSource"}]},
                      {"name": "Music", "components": [{"type": "AudioSource", "clip": "Music/background",
                                                        "loop": true, "playOnAwake": true}]}]},
        {"name": "UI Root"}, {"name": "_LevelLoader", "components": [{"type": "LevelLoader"}]}]})");
    auto out = w.ok("load SecondHome");
    EXPECT_EQ(grep(out, "destroy _App#2").size(), 1u) << ::testing::PrintToString(out);
    EXPECT_TRUE(grep(out, "_App#2/Music play").empty()); // the copy took no further part
    EXPECT_EQ(w.ok("find MyLumenSingleton"), std::vector<std::string>{"= _App"});
    EXPECT_EQ(MyLumenSingleton::Instance(), first);
    EXPECT_EQ(first->lastScoreMessage, "congrats2");
    EXPECT_EQ(first->androidPlatform, "google");
    EXPECT_EQ(first->gamesList, list);
    EXPECT_EQ(LevelLoader::levelCounter, 1);
    // The surviving controller must still react to input in the scene that brought the copy.
    w.ok("key back");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "MainMenu");
}

} // namespace
