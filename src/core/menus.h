#pragma once
// Components of the menu scenes around play: the build settings handed to the
// app controller, the sound switches of the settings page, the page of other
// apps, plain scene buttons and the theme menus.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui/widget.h"

#include <string>
#include <vector>

// On the app controller's object: gives the controller the build's store
// platform and gate switch, and applies the saved sound switches, before anything plays.
class ApplySettings : public engine::Component {
  public:
    void Awake() override;
};

// The saved music and sound switches ("musicOn", "soundOn"; absent means on) applied to the audio groups.
void applyAudioSwitches(engine::Engine& e);

// The settings page's music and sound switches.
class AudioSettings : public engine::Component {
  public:
    static void describe(engine::Describe<AudioSettings>& d);
    engine::Ref<engine::Picture> musicToggle;
    engine::Ref<engine::Picture> soundToggle;

    void ToggleMusic();
    void ToggleSound();
    void Start() override;

  private:
    void show();
};

// One flag of the settings page's row of languages: a tap makes its language the game's
// (kept in the preferences), says the language's name in that language and puts every
// keyed text of the page into it. The flag of the language spoken stands out, bigger.
class LanguageFlag : public engine::Component {
  public:
    static void describe(engine::Describe<LanguageFlag>& d);
    std::string code;
    engine::Ref<engine::AudioSource> voice;

    void Start() override;
    void Choose();
};

// Fills its object with one big button per app of the build settings' list.
class MoreAppsList : public engine::Component {
  public:
    static void describe(engine::Describe<MoreAppsList>& d);
    float buttonSize = 260;

    void Start() override;
    // Opens the store page of entry i of the list.
    void OpenApp(int i);
};

class ThemeMenu;

// A button that opens one scene by name.
class OpenScene : public engine::Component {
  public:
    static void describe(engine::Describe<OpenScene>& d);
    std::string sceneName;
    engine::Ref<ThemeMenu> menu; // set by the theme menu whose tile this is
    void Open();
};

// A theme menu: lists the games of the theme whose scenes are in the build, a
// page of at most perPage tiles at a time (the tiles shared out evenly between
// the pages) with arrows to the others; without any game it shows a friendly
// placeholder.
class ThemeMenu : public engine::Component {
  public:
    static void describe(engine::Describe<ThemeMenu>& d);
    engine::Ref<engine::GameObject> games;                  // children carry OpenScene
    engine::Ref<engine::GameObject> placeholder;            // shown while no game is there
    int perPage = 0;                                        // at most, a page; 0: all on one page
    engine::Ref<engine::GameObject> previousPage, nextPage; // the arrows, shown where there is a page
    void Start() override;
    void NextPage() { showPage(page_ + 1); }
    void PreviousPage() { showPage(page_ - 1); }
    // A tile opens its game: the theme's games shown here make the run it begins.
    void StartRun();

  private:
    void showPage(int page);
    std::vector<engine::GameObject*> shown_; // tiles whose scenes are built, in order
    int page_ = 0;
};
