#include "MyLumenSingleton.h"

#include "LevelLoader.h"
#include "ads/MyAdManager.h"
#include "catalogue.h"
#include "engine/ui/animator.h"
#include "mails.h"
#include "platform/build_settings.h"
#include "platform/outside.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Each cycle: the state before -> the line played and the state after.
struct Step {
    const char* before;
    const char* asset;
    const char* after;
};
// Each after must be the before of another row, or the cycle falls back to the first row. The
// state starts at congrats1, so the first line heard is congrats2, and congrats1 itself comes
// fourth.
constexpr Step kPraise[] = {
    {"congrats1", "Lines/Congrats/congrats2", "congrats2"},
    {"congrats2", "Lines/Congrats/congrats3", "congrats3"},
    {"congrats3", "Lines/Congrats/congrats4", "congrats4"},
    {"congrats4", "Lines/Congrats/congrats1", "congrats1"},
};
constexpr Step kTryAgain[] = {
    {"mistake1", "Lines/TryAgain/mistake2", "mistake2"},
    {"mistake2", "Lines/TryAgain/mistake3", "mistake3"},
    {"mistake3", "Lines/TryAgain/mistake1", "mistake1"},
};
// State numbers and file numbers do not match here: from gameWin1 the lines play in the order 03,
// 01, 02.
constexpr Step kWinLine[] = {
    {"gameWin1", "Lines/GameWin/welldone3-03_REDO", "gameWin2"},
    {"gameWin2", "Lines/GameWin/welldone3-01", "gameWin3"},
    {"gameWin3", "Lines/GameWin/welldone3-02", "gameWin1"},
};

// A state the table does not know (only a test can set one) counts as the first.
template <size_t N> const Step& stepFor(const Step (&table)[N], const std::string& state) {
    for (const Step& s : table)
        if (state == s.before) return s;
    return table[0];
}

} // namespace

MyLumenSingleton* MyLumenSingleton::instance = nullptr;

void MyLumenSingleton::describe(engine::Describe<MyLumenSingleton>& d) {
    d.field("userMessageAudio", &MyLumenSingleton::userMessageAudio)
        .field("reviewCounter", &MyLumenSingleton::reviewCounter)
        .field("gamesList", &MyLumenSingleton::gamesList)
        .field("gamesList_reference", &MyLumenSingleton::gamesList_reference)
        .field("lastScoreMessage", &MyLumenSingleton::lastScoreMessage)
        .field("lastMistakeMessage", &MyLumenSingleton::lastMistakeMessage)
        .field("lastGameWinMessage", &MyLumenSingleton::lastGameWinMessage)
        .field("music", &MyLumenSingleton::music)
        .field("gameWinAudio", &MyLumenSingleton::gameWinAudio)
        .field("magicAudioSource", &MyLumenSingleton::magicAudioSource)
        .field("androidPlatform", &MyLumenSingleton::androidPlatform)
        .field("isParentGateActive", &MyLumenSingleton::isParentGateActive)
        .field("parentGateSceneToLoad", &MyLumenSingleton::parentGateSceneToLoad)
        .field("levelLoaderRef", &MyLumenSingleton::levelLoaderRef)
        .field("adManagerRef", &MyLumenSingleton::adManagerRef)
        .field("adTrigger", &MyLumenSingleton::adTrigger)
        .field("winRequested", &MyLumenSingleton::winRequested)
        .op("UserScoredAPoint", &MyLumenSingleton::UserScoredAPoint)
        .op("UserMadeAMistake", &MyLumenSingleton::UserMadeAMistake)
        .op("AddFireworks", &MyLumenSingleton::AddFireworks)
        .op("MagicSoundFx", &MyLumenSingleton::MagicSoundFx)
        .op("WinDance", &MyLumenSingleton::WinDance)
        .op("WinDanceZozez", &MyLumenSingleton::WinDanceZozez)
        .op("UserCompletedAMiniGame", &MyLumenSingleton::UserCompletedAMiniGame)
        .op("MusicStart", &MyLumenSingleton::MusicStart)
        .op("RequestReviewAudio", &MyLumenSingleton::RequestReviewAudio)
        .op("ReviewLaterAudio", &MyLumenSingleton::ReviewLaterAudio)
        .op("ShowAd", &MyLumenSingleton::ShowAd)
        .op("ShowAd_invoked", &MyLumenSingleton::ShowAd_invoked)
        .op("AdTriggerClear", &MyLumenSingleton::AdTriggerClear)
        .op("ResetGameList", &MyLumenSingleton::ResetGameList);
}

// ---------------------------------------------------------------- lifecycle

void MyLumenSingleton::Awake() {
    if (instance && instance != this) {
        // A scene loaded later holds a copy: it goes at once and takes no further part.
        engine().destroyNow(&gameObject());
        // Return at once: destroyNow has taken this component's object, so no member may be
        // touched after it.
        return;
    }
    instance = this;
    engine().keepAcrossLoads(&gameObject());
    // MyAdManager calls this function at each request, so it decides the ad unit of every
    // interstitial requested from now on.
    MyAdManager::storePlatform = mails::storePlatform;
}

void MyLumenSingleton::Start() {
    // This test, repeated in Update and OnSceneLoaded, keeps a copy that is not the instance from
    // acting beside the real one.
    if (instance != this) return;
    magicAudioSource = engine().addComponent<engine::AudioSource>(&gameObject());
    magicAudioSource.get()->group = "effects";
    reviewCounter = 0;
    // The reference list must be filled before ResetGameList copies it. That copy is made only in
    // the main menu; if play starts elsewhere, LoadNextGame fills the empty list itself.
    gamesList_reference.assign(catalogue::gameScenes.begin(), catalogue::gameScenes.end());
    ResetGameList();
}

void MyLumenSingleton::Update() {
    if (instance != this) return;
    // The press, not the held state: the menu arrives a frame after the press, and a key still
    // down then must not quit the app as well. A new press in the menu quits.
    if (!engine().input().backPressed()) return;
    if (engine().sceneName() == catalogue::scene::MainMenu)
        platform::quitApp();
    else
        engine().loadScene(catalogue::scene::MainMenu);
}

void MyLumenSingleton::OnSceneLoaded() {
    if (instance != this) return;
    winRequested = false;
    if (engine().sceneName() == catalogue::scene::MainMenu)
        userMessageAudio.with([](engine::AudioSource& a) { a.PlayOneShot(catalogue::key::MenuSound); },
                              "userMessageAudio");
    ResetGameList();
    followThemeRun();
}

void MyLumenSingleton::OnDestroy() {
    // A rejected copy also ends up here when destroyed, and must not clear the pointer to the
    // controller that stays.
    if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------- feedback

namespace {

// Plays the next line of the cycle on the voice unless it is still speaking, and moves the state on.
template <size_t N>
void nextLine(engine::Ref<engine::AudioSource>& voice, const Step (&table)[N], std::string& state) {
    voice.with(
        [&](engine::AudioSource& v) {
            // While a line is being spoken the request is dropped and the state stays put, so no
            // line of the cycle is lost. From congrats2 a point plays congrats3; a second point
            // during that line changes nothing, and the next one after it plays congrats4.
            if (v.isPlaying()) return;
            const Step& s = stepFor(table, state);
            v.setClip(s.asset);
            v.Play();
            state = s.after;
        },
        "userMessageAudio");
}

} // namespace

void MyLumenSingleton::UserScoredAPoint() {
    nextLine(userMessageAudio, kPraise, lastScoreMessage);
}

void MyLumenSingleton::UserMadeAMistake() {
    nextLine(userMessageAudio, kTryAgain, lastMistakeMessage);
}

void MyLumenSingleton::AddFireworks() {
    engine::Engine& e = engine();
    // Without a touch there is no position to place the fireworks at.
    if (e.input().touchCount() == 0) return;
    const engine::Vec2 s = e.input().touchPosition();
    const engine::Vec3 at = e.camera().screenToWorld({s.x, s.y, 0.41f});
    e.instantiateAt(catalogue::key::Fireworks, at, nullptr);
}

void MyLumenSingleton::MagicSoundFx() {
    magicAudioSource.with([](engine::AudioSource& a) { a.PlayOneShot(catalogue::key::MagicChime); },
                          "magicAudioSource");
}

void MyLumenSingleton::WinDance() {
    engine::Engine& e = engine();
    music.with([](engine::AudioSource& m) { m.Stop(); }, "music");
    // Each dancer takes the place of the character it replaces: a scene keeps its
    // characters clear of the game, so the dance covers nothing that matters.
    std::vector<std::pair<std::string, engine::Vec3>> stood;
    for (engine::GameObject* p : e.findAllWithTag(catalogue::tag::Player)) {
        // Where it stands, not where its bob has lifted it this frame.
        if (auto* a = p->getComponent<engine::Animator>()) a->setEnabled(false);
        stood.emplace_back(p->name(), p->worldPosition());
        e.destroy(p);
    }
    engine::GameObject* root = e.find(catalogue::object::UIRoot);
    if (!root)
        e.error("WinDance: scene " + e.sceneName() + " has no \"UI Root\"; the dancers go at the top level");
    const auto dancer = [&](const std::string& key, std::string_view character) {
        const auto at =
            std::find_if(stood.begin(), stood.end(), [&](const auto& s) { return s.first == character; });
        if (at == stood.end())
            e.instantiate(key, root);
        else
            e.instantiateAt(key, at->second, root);
    };
    dancer(catalogue::key::VirurDance, "Virur");
    dancer(catalogue::key::ZozezDance, "Zozez");
    const Step& s = stepFor(kWinLine, lastGameWinMessage);
    gameWinAudio.with([&](engine::AudioSource& a) { a.PlayOneShot(s.asset); }, "gameWinAudio");
    lastGameWinMessage = s.after;
    invoke("UserCompletedAMiniGame", 2.8);
}

void MyLumenSingleton::WinDanceZozez() {
    WinDance();
}

void MyLumenSingleton::UserCompletedAMiniGame() {
    engine::Engine& e = engine();
    userMessageAudio.with([](engine::AudioSource& a) { a.PlayOneShot(catalogue::key::FireworksSound); },
                          "userMessageAudio");
    e.instantiate(catalogue::key::CompletionParticles);
    // Looked up on each completion, because the controller outlives scenes and a loader found
    // earlier may have gone with its own.
    engine::GameObject* holder = e.find(catalogue::object::LevelLoader);
    levelLoaderRef = holder ? holder->getComponent<LevelLoader>() : nullptr;
    // Three cases: a loader is there and starts the next game; none is there but a GameController
    // tag marks a game scene, which is an error in the scene; neither is there, which is normal in
    // a menu and only logged.
    if (LevelLoader* loader = levelLoaderRef.get())
        e.invoke(loader, "LoadNextGame", 3.75);
    else if (e.findWithTag(catalogue::tag::GameController))
        e.error("UserCompletedAMiniGame: scene " + e.sceneName() +
                " has no \"_LevelLoader\" with a LevelLoader");
    else // a completion still pending when the child left the game: no next game from a menu
        e.log("UserCompletedAMiniGame: no next game from scene " + e.sceneName());
    // The same delay as LoadNextGame, so the music returns as the next game is loaded. It is also
    // scheduled when no loader was found, or the music would stay off.
    invoke("MusicStart", 3.75);
}

void MyLumenSingleton::MusicStart() {
    music.with([](engine::AudioSource& m) { m.Play(); }, "music");
}

// Takes over the voice without asking whether it is speaking. While the request plays, nextLine
// finds the voice busy and holds back praise and mistake lines.
void MyLumenSingleton::RequestReviewAudio() {
    userMessageAudio.with(
        [](engine::AudioSource& v) {
            v.setClip(catalogue::key::RequestReview);
            v.Play();
        },
        "userMessageAudio");
}

void MyLumenSingleton::ReviewLaterAudio() {
    userMessageAudio.with(
        [](engine::AudioSource& v) {
            v.setClip(catalogue::key::ReviewNextTime);
            v.Play();
        },
        "userMessageAudio");
}

// ---------------------------------------------------------------- one win a game

bool MyLumenSingleton::RequestWin() {
    if (winRequested) return false;
    winRequested = true;
    winFrame_ = engine().frameCount();
    return true;
}

bool MyLumenSingleton::GameStillPlaying() const {
    return !winRequested || engine().frameCount() == winFrame_;
}

// ---------------------------------------------------------------- adverts

void MyLumenSingleton::ShowAd() {
    invoke("ShowAd_invoked", 1);
}

void MyLumenSingleton::ShowAd_invoked() {
    if (instance != this) return;
    if (!adTrigger) {
        engine().log("advert request dropped: one was shown less than 30 s ago");
        return;
    }
    // Without an ad manager in the scene the handle is empty: one error line, nothing shown.
    adManagerRef.with([](MyAdManager& m) { m.ShowADHere(); }, "adManagerRef");
    // Closed after every request let through, whether or not an advert appeared. With a request
    // passed at 0 s, one arriving at 20 s is dropped, and AdTriggerClear opens the way again at 30
    // s.
    adTrigger = false;
    invoke("AdTriggerClear", 30);
    engine().log("interstitial requested; the next one may come in 30 s");
}

void MyLumenSingleton::AdTriggerClear() {
    adTrigger = true;
}

// ---------------------------------------------------------------- play cycle

void MyLumenSingleton::ResetGameList() {
    // In any other scene the list is left alone, so games already played in this cycle stay out of
    // the draw.
    if (engine().sceneName() == catalogue::scene::MainMenu) gamesList = gamesList_reference;
}

void MyLumenSingleton::StartThemeRun(const std::string& menu, std::vector<std::string> games) {
    engine().log("theme run from " + menu + ": " + std::to_string(games.size()) + " games");
    themeRun.menu = menu;
    themeRun.toCome = games;
    themeRun.games = std::move(games);
}

// A run lasts while the child stays in its theme's games: each one reached is played,
// and arriving anywhere else (home, the theme's menu after the last game, a grown-up
// scene) ends it. A theme game loaded on its own starts no run and goes on to the play cycle.
void MyLumenSingleton::followThemeRun() {
    if (!themeRun.on()) return;
    const std::string& here = engine().sceneName();
    if (std::find(themeRun.games.begin(), themeRun.games.end(), here) == themeRun.games.end()) {
        engine().log("theme run from " + themeRun.menu + " ends in " + here);
        themeRun = {};
        return;
    }
    std::erase(themeRun.toCome, here);
}

// Statics outlive an engine within one process. An old instance pointer would make Awake take the
// new controller for a copy and destroy it, and an old count would cut the first cycle short.
void MyLumenSingleton::ResetStatics() {
    instance = nullptr;
    LevelLoader::levelCounter = 0;
    platform::resetBuildSettings();
}
