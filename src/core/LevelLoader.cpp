/*
 * Moves the player between scenes by asking the engine to load them, using state kept in the app
 * controller. Winning a game schedules LoadNextGame, which follows a running theme run first and
 * otherwise draws from the controller's gamesList until levelCounter closes the cycle. The ways to
 * the review, settings and more-apps scenes pass through the parent gate while isParentGateActive
 * is set, with the destination left in parentGateSceneToLoad before the gate loads. The counter is
 * static, so it survives the scene loads that replace the loaders.
 */
#include "LevelLoader.h"

#include "MyLumenSingleton.h"
#include "catalogue.h"
#include "core/mails.h"

#include <filesystem>

int LevelLoader::levelCounter = 0;

void LevelLoader::describe(engine::Describe<LevelLoader>& d) {
    d.op("LoadNextGame", &LevelLoader::LoadNextGame)
        .op("MainMenu", &LevelLoader::MainMenu)
        .op("LoadSettings", &LevelLoader::LoadSettings)
        .op("ShowMoreApps", &LevelLoader::ShowMoreApps)
        .op("ReviewAppPressed", &LevelLoader::ReviewAppPressed)
        .op("ContactUs", &LevelLoader::ContactUs)
        .op("OnFinishedSharing", &LevelLoader::OnFinishedSharing);
}

namespace {

// Null when no controller is running, with the error already logged under the caller's op name;
// each caller then decides whether to stop or carry on.
MyLumenSingleton* app(const char* op) {
    MyLumenSingleton* a = MyLumenSingleton::Instance();
    if (!a)
        engine::Engine::current().error(std::string("LevelLoader.") + op + ": no app controller is running");
    return a;
}

bool reviewAnswered(engine::Engine& e) {
    return e.prefs().has(catalogue::pref::Reviewed);
}

// In a theme run: a game of the theme not yet played, drawn as the play cycle draws, or
// the theme's menu after its last one. A game leaves the run when it is reached.
void nextOfTheme(engine::Engine& e, const MyLumenSingleton::ThemeRun& run) {
    if (run.toCome.empty()) {
        e.loadScene(run.menu);
        return;
    }
    const int i = e.random().range(0, int(run.toCome.size()));
    e.loadScene(run.toCome[size_t(i)]);
}

} // namespace

// Prompts for a review on arrival in the end scene, unless one is recorded in the prefs or
// reviewCounter has passed 1. The controller is looked up last, so other scenes log no error
// without one.
void LevelLoader::Start() {
    engine::Engine& e = engine();
    if (e.sceneName() != catalogue::scene::GameEnd || reviewAnswered(e)) return;
    if (MyLumenSingleton* a = app("Start"); a && a->reviewCounter <= 1) ReviewAppPressed();
}

void LevelLoader::LoadNextGame() {
    engine::Engine& e = engine();
    e.log("load next game");
    e.log("levelCounter " + std::to_string(levelCounter));
    MyLumenSingleton* a = app("LoadNextGame");
    if (!a) return;
    if (a->themeRun.on()) {
        nextOfTheme(e, a->themeRun);
        return;
    }
    // The counter goes up once per drawn game, so calls 1 to 16 of a cycle each start a game and
    // the 17th finds 16 here, refills the list and shows the end scene.
    if (levelCounter >= 16) {
        a->gamesList = a->gamesList_reference;
        levelCounter = 0;
        e.loadScene(catalogue::scene::GameEnd);
        return;
    }
    // Play can begin somewhere other than the main menu (the level stepper, a test):
    // a cycle never draws from an empty list.
    if (a->gamesList.empty()) {
        e.log("game list empty: refilled before the draw");
        a->gamesList = a->gamesList_reference;
        // The reference list is itself empty until the controller's Start has filled it; there is
        // nothing to draw then, and the current scene stays.
        if (a->gamesList.empty()) return;
    }
    const int i = e.random().range(0, int(a->gamesList.size()));
    const std::string next = a->gamesList[size_t(i)];
    std::error_code ec;
    // A missing scene is only logged and the load still goes ahead. With the error code passed, a
    // failed lookup reads as missing instead of throwing.
    if (!std::filesystem::exists(e.assets().scenePath(next), ec))
        e.log("game scene " + next + " is not in this build yet");
    e.loadScene(next);
    // Taking the drawn game out keeps it from coming up again before the next refill.
    a->gamesList.erase(a->gamesList.begin() + i);
    ++levelCounter;
}

void LevelLoader::MainMenu() {
    engine::Engine& e = engine();
    MyLumenSingleton* a = app("MainMenu");
    const std::string& here = e.sceneName();
    // From the prompt itself, home is home: going round through the gate to it again would be a loop.
    if (!a || reviewAnswered(e) || a->reviewCounter > 1 || here == catalogue::scene::ParentGate ||
        here == catalogue::scene::MoreApps || here == catalogue::scene::Review) {
        e.loadScene(catalogue::scene::MainMenu);
    } else if (a->isParentGateActive) {
        a->parentGateSceneToLoad = catalogue::scene::Review;
        e.loadScene(catalogue::scene::ParentGate);
    } else {
        e.loadScene(catalogue::scene::Review);
    }
    // Reset on every route, so a cycle left after 5 games starts again from 0.
    levelCounter = 0;
}

void LevelLoader::throughGate(const char* op, const char* target) {
    engine::Engine& e = engine();
    MyLumenSingleton* a = app(op);
    if (a && a->isParentGateActive) {
        a->parentGateSceneToLoad = target;
        e.loadScene(catalogue::scene::ParentGate);
    } else {
        e.loadScene(target);
    }
}

void LevelLoader::LoadSettings() {
    throughGate("LoadSettings", catalogue::scene::Settings);
}

void LevelLoader::ShowMoreApps() {
    throughGate("ShowMoreApps", catalogue::scene::MoreApps);
}

// With the gate on, this leaves for the gate scene; with it off, the voice line plays and the
// popup opens over the current scene.
void LevelLoader::ReviewAppPressed() {
    engine::Engine& e = engine();
    MyLumenSingleton* a = app("ReviewAppPressed");
    if (!a) return;
    if (a->isParentGateActive) {
        a->parentGateSceneToLoad = catalogue::scene::Review;
        e.loadScene(catalogue::scene::ParentGate);
        return;
    }
    a->RequestReviewAudio();
    engine::GameObject* root = e.find(catalogue::object::UIRoot);
    if (!root)
        e.error("ReviewAppPressed: scene " + e.sceneName() +
                " has no \"UI Root\"; the prompt goes at the top level");
    e.instantiate(catalogue::key::ReviewPopup, root);
}

void LevelLoader::ContactUs() {
    // The mail result may arrive after this loader's scene has gone, so the callback holds a
    // handle and does nothing once it is empty.
    engine::Ref<LevelLoader> self(this);
    mails::sendSupportMail([self](const std::string& result) {
        if (LevelLoader* l = self.get()) l->OnFinishedSharing(result);
    });
}

void LevelLoader::OnFinishedSharing(std::string) {}
