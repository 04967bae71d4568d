#pragma once
// The app controller: lives for the whole run, gives the global feedback of every
// mini-game, holds the game list of the play cycle and throttles adverts.
#include "engine/audio.h"
#include "engine/engine.h"

#include <string>
#include <vector>

class LevelLoader;
class MyAdManager;

class MyLumenSingleton : public engine::Component {
  public:
    static void describe(engine::Describe<MyLumenSingleton>& d);

    engine::Ref<engine::AudioSource> userMessageAudio;
    int reviewCounter = 0;
    std::vector<std::string> gamesList;
    std::vector<std::string> gamesList_reference;
    std::string lastScoreMessage = "congrats1";
    std::string lastMistakeMessage = "mistake1";
    std::string lastGameWinMessage = "gameWin1";
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> gameWinAudio;
    engine::Ref<engine::AudioSource> magicAudioSource;
    std::string androidPlatform = "google";
    bool isParentGateActive = true;
    std::string parentGateSceneToLoad;
    static MyLumenSingleton* instance;
    engine::Ref<LevelLoader> levelLoaderRef;
    engine::Ref<MyAdManager> adManagerRef;
    bool adTrigger = true;
    // Set once the current scene's game has asked for its win; every scene load
    // clears it. After the frame of that request the game rests: its pieces give no
    // more praise, try-again, fireworks or chime, and never a second win.
    bool winRequested = false;

    // A child who picks a game from a theme menu plays that theme: each game leads on to
    // another of the theme not yet played in this run, and the last one back to the menu.
    // The play cycle's list and counter are left as they are meanwhile.
    struct ThemeRun {
        std::string menu;                // the theme menu the run began in; empty: no run
        std::vector<std::string> games;  // the theme's games, as its menu's tiles list them
        std::vector<std::string> toCome; // those not yet played in this run
        bool on() const { return !menu.empty(); }
    };
    ThemeRun themeRun;
    // Begins a new run of the theme whose menu is `menu` (any run before it ends).
    void StartThemeRun(const std::string& menu, std::vector<std::string> games);

    static MyLumenSingleton* Instance() { return instance; }
    // Forgets the single instance, the play-cycle counter and the build settings (each engine start).
    static void ResetStatics();

    void UserScoredAPoint();
    void UserMadeAMistake();
    void AddFireworks();
    void MagicSoundFx();
    void WinDance();
    void WinDanceZozez();
    void UserCompletedAMiniGame();
    void MusicStart();
    void RequestReviewAudio();
    void ReviewLaterAudio();
    void ShowAd();
    void ShowAd_invoked();
    void AdTriggerClear();
    void ResetGameList();

    // Marks the current scene's win; false when it was asked for already.
    bool RequestWin();
    // Feedback asked for now still belongs to the game: no win yet, or the winning move itself.
    bool GameStillPlaying() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnSceneLoaded() override;
    void OnDestroy() override;

  private:
    void followThemeRun();
    uint64_t winFrame_ = 0;
};
