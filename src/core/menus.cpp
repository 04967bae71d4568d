/*
 * Puts the saved preferences and the build settings into effect and drives the menu pages. A sound
 * switch is written to the preferences first, then read back from there by applyAudioSwitches and
 * by the pictures, so the preferences hold the one true state. In a theme menu, Start picks the
 * playable tiles and links them to itself; a tapped tile's Open then hands the whole theme to the
 * app controller before it loads its own scene. The app controller may be absent, and each use of
 * it here has a way on without it.
 */
#include "menus.h"

#include "MyLumenSingleton.h"
#include "catalogue.h"
#include "platform/build_settings.h"
#include "platform/outside.h"
#include "switch_access.h"

#include "engine/audio.h"
#include "engine/language.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"

#include <algorithm>
#include <filesystem>

namespace {

// An absent key reads as 1, so a switch nobody has touched counts as on.
bool switchOn(engine::Engine& e, const char* key) {
    return e.prefs().get(key, 1) != 0;
}

// The name is checked as a key before it is made into a path, so an empty name or one holding '..'
// answers false without a look at the disk. With the error code passed in, a failed look also
// answers false instead of throwing.
bool sceneExists(engine::Engine& e, const std::string& name) {
    std::error_code ec;
    return engine::AssetStore::validKey(name) && std::filesystem::exists(e.assets().scenePath(name), ec);
}

} // namespace

// ---------------------------------------------------------------- build settings

void applyAudioSwitches(engine::Engine& e) {
    const bool music = switchOn(e, catalogue::pref::MusicOn), sound = switchOn(e, catalogue::pref::SoundOn);
    // The groups hold "muted" where the preferences hold "on", hence the negations. Voice and
    // effects follow the same sound switch.
    engine::AudioMix::muted(engine::AudioGroup::Music) = !music;
    engine::AudioMix::muted(engine::AudioGroup::Voice) = !sound;
    engine::AudioMix::muted(engine::AudioGroup::Effects) = !sound;
}

// Without a controller beside it the error is reported, and the sound and switch access settings
// are still applied, since neither needs the controller.
void ApplySettings::Awake() {
    const platform::BuildSettings& s = platform::buildSettings();
    if (auto* app = getComponent<MyLumenSingleton>()) {
        app->androidPlatform = s.store;
        app->isParentGateActive = s.parentGate;
    } else {
        engine().error("ApplySettings on '" + gameObject().path() + "' has no MyLumenSingleton beside it");
    }
    applyAudioSwitches(engine());
    applySwitchAccess(engine());
}

// ---------------------------------------------------------------- settings page

void AudioSettings::describe(engine::Describe<AudioSettings>& d) {
    d.field("musicToggle", &AudioSettings::musicToggle)
        .field("soundToggle", &AudioSettings::soundToggle)
        .op("ToggleMusic", &AudioSettings::ToggleMusic)
        .op("ToggleSound", &AudioSettings::ToggleSound);
}

void AudioSettings::Start() {
    show();
}

// Draws from the preferences and not from a member, so a toggle must save its new value before it
// calls this.
void AudioSettings::show() {
    engine::Engine& e = engine();
    auto picture = [&](engine::Ref<engine::Picture>& p, const char* key, const char* what) {
        p.with(
            [&](engine::Picture& pic) {
                pic.setPicture(switchOn(e, key) ? "UI/toggle_on" : "UI/toggle_off");
            },
            what);
    };
    picture(musicToggle, catalogue::pref::MusicOn, "musicToggle");
    picture(soundToggle, catalogue::pref::SoundOn, "soundToggle");
}

void AudioSettings::ToggleMusic() {
    engine::Engine& e = engine();
    // With 1 saved, or nothing, this gives false: 0 is stored and the music group is muted. The
    // preference must be set before applyAudioSwitches, which reads it back.
    const bool on = !switchOn(e, catalogue::pref::MusicOn);
    e.prefs().set(catalogue::pref::MusicOn, on ? 1 : 0);
    applyAudioSwitches(e);
    // The music already playing must stop or come back now, not at the next game.
    if (MyLumenSingleton* app = MyLumenSingleton::Instance()) {
        if (on)
            app->MusicStart();
        else
            app->music.with([](engine::AudioSource& m) { m.Stop(); }, "music");
    }
    show();
}

// Starts and stops no clip, unlike ToggleMusic: the voice and effects groups are just muted or
// unmuted.
void AudioSettings::ToggleSound() {
    engine::Engine& e = engine();
    e.prefs().set(catalogue::pref::SoundOn, switchOn(e, catalogue::pref::SoundOn) ? 0 : 1);
    applyAudioSwitches(e);
    show();
}

// ---------------------------------------------------------------- languages

namespace {
constexpr float kChosenFlagScale = 1.2f;

// Goes over the flags in one pass, so the flag chosen before shrinks back to 1.0 as the new one
// grows to 1.2. The whole scale is replaced, so one set on a flag in the scene does not last.
void markChosenFlag(engine::Engine& e) {
    e.forEachObject([&](engine::GameObject& o) {
        if (auto* f = o.getComponent<LanguageFlag>()) {
            const float s = f->code == e.language() ? kChosenFlagScale : 1.0f;
            o.localScale = {s, s, 1};
        }
    });
}
} // namespace

void LanguageFlag::describe(engine::Describe<LanguageFlag>& d) {
    d.field("code", &LanguageFlag::code)
        .field("voice", &LanguageFlag::voice)
        .op("Choose", &LanguageFlag::Choose);
}

// An unknown code is reported here once and the flag stays on the page; Choose then ignores its
// taps.
void LanguageFlag::Start() {
    if (!engine::language::known(code))
        engine().error("LanguageFlag on '" + gameObject().path() + "': '" + code +
                       "' is no language the game speaks");
    markChosenFlag(engine());
}

void LanguageFlag::Choose() {
    engine::Engine& e = engine();
    if (!engine::language::known(code)) return; // said when the page started
    // Must come before the rest: the spoken name has one key for all languages, the labels fetch
    // their texts anew, and the marking compares each flag with the language now set.
    e.setLanguage(code, true);
    voice.with([](engine::AudioSource& v) { v.PlayOneShot(catalogue::key::LanguageName); }, "voice");
    e.forEachObject([&](engine::GameObject& o) {
        // A label with an empty key is passed over, so text that was set directly stays as it is.
        if (auto* l = o.getComponent<engine::Label>(); l && !l->key.empty()) l->setText(e.text(l->key, 0));
    });
    markChosenFlag(e);
}

// ---------------------------------------------------------------- other apps

void MoreAppsList::describe(engine::Describe<MoreAppsList>& d) {
    // The buttons built in Start name this operation by its text, "OpenApp", so the two must be
    // changed together.
    d.field("buttonSize", &MoreAppsList::buttonSize).op("OpenApp", &MoreAppsList::OpenApp);
}

void MoreAppsList::Start() {
    engine::Engine& e = engine();
    const auto& apps = platform::buildSettings().otherApps;
    for (size_t i = 0; i < apps.size(); ++i) {
        engine::GameObject* o = e.createObject("App" + std::to_string(i + 1), &gameObject());
        auto* pic = e.addComponent<engine::Picture>(o);
        pic->size = {buttonSize, buttonSize};
        pic->catchTouches = true;
        pic->setPicture(apps[i].picture.empty() ? "UI/app_icon" : apps[i].picture);
        auto* button = e.addComponent<engine::Button>(o);
        // The button carries its place in the list, counted from 0, and OpenApp looks the app up
        // in the same list by it. Object names count from 1, so "App1" sends 0.
        button->onClick.push_back({engine::Ref<engine::GameObject>(&gameObject()), "OpenApp", int(i)});
        if (!apps[i].name.empty()) {
            engine::GameObject* caption = e.createObject("Name", o);
            // Half the button plus 40: with the default size of 260 the caption sits at y = -170.
            caption->localPosition = {0, -buttonSize / 2 - 40, 0};
            auto* label = e.addComponent<engine::Label>(caption);
            label->size = {buttonSize + 120, 60};
            label->fontSize = 40;
            label->color = {0.17f, 0.12f, 0.24f, 1};
            label->setText(apps[i].name);
        }
    }
    // Done once after the loop, when the grid has all its children to lay out.
    if (auto* grid = getComponent<engine::Grid>()) grid->reposition();
}

void MoreAppsList::OpenApp(int i) {
    const auto& apps = platform::buildSettings().otherApps;
    // The sign is tested before the cast, as a negative number would turn into a huge size_t.
    if (i < 0 || size_t(i) >= apps.size()) {
        engine().error("MoreAppsList.OpenApp: no app at " + std::to_string(i));
        return;
    }
    MyLumenSingleton* app = MyLumenSingleton::Instance();
    // The controller's platform goes before the build's, and decides both the package and the
    // store of the link.
    const std::string platform = app ? app->androidPlatform : platform::buildSettings().store;
    const std::string url = platform::storeLink(platform, apps[size_t(i)].package.forPlatform(platform));
    if (!url.empty()) platform::openUrl(url);
}

// ---------------------------------------------------------------- scene buttons and theme menus

void OpenScene::describe(engine::Describe<OpenScene>& d) {
    d.field("sceneName", &OpenScene::sceneName).op("Open", &OpenScene::Open);
}

// StartRun reads the name of the scene now open and the menu's tiles, so it comes before the load.
// A button outside a theme menu has no menu set and just loads its scene.
void OpenScene::Open() {
    if (ThemeMenu* m = menu.get()) m->StartRun();
    engine().loadScene(sceneName);
}

void ThemeMenu::describe(engine::Describe<ThemeMenu>& d) {
    d.field("games", &ThemeMenu::games)
        .required()
        .field("placeholder", &ThemeMenu::placeholder)
        .required()
        .field("perPage", &ThemeMenu::perPage)
        .field("previousPage", &ThemeMenu::previousPage)
        .field("nextPage", &ThemeMenu::nextPage)
        .op("NextPage", &ThemeMenu::NextPage)
        .op("PreviousPage", &ThemeMenu::PreviousPage);
}

void ThemeMenu::Start() {
    engine::Engine& e = engine();
    games.with(
        [&](engine::GameObject& list) {
            for (auto& child : list.children()) {
                auto* open = child->getComponent<OpenScene>();
                // A child without OpenScene, or whose scene file is not there, is switched off for
                // good: showPage turns on nothing outside shown_.
                if (open && sceneExists(e, open->sceneName)) {
                    shown_.push_back(child.get());
                    open->menu = this;
                } else
                    child->setActive(false);
            }
        },
        "games");
    showPage(0);
    const int shown = int(shown_.size());
    placeholder.with(
        [&](engine::GameObject& p) {
            p.setActive(shown == 0);
            // Nothing to read for a child: the placeholder says why the page is empty.
            if (auto* line = p.getComponent<engine::AudioSource>(); line && shown == 0) line->Play();
        },
        "placeholder");
}

void ThemeMenu::StartRun() {
    MyLumenSingleton* app = MyLumenSingleton::Instance();
    if (!app) {
        engine().error("ThemeMenu: no app controller is running; the game is played on its own");
        return;
    }
    // Takes the tiles of all pages in menu order, not just those of the page in view.
    std::vector<std::string> names;
    for (engine::GameObject* tile : shown_)
        if (auto* open = tile->getComponent<OpenScene>()) names.push_back(open->sceneName);
    app->StartThemeRun(engine().sceneName(), std::move(names));
}

void ThemeMenu::showPage(int page) {
    const int n = int(shown_.size());
    const int most = perPage > 0 ? perPage : std::max(1, n);
    // Rounds up, so 7 tiles at 3 a page need (7 + 2) / 3 = 3 pages. The sharing below then puts
    // tiles 0 to 2 on page 0, tiles 3 and 4 on page 1, and 5 and 6 on page 2. With no tiles,
    // `most` is still at least 1, which avoids a division by zero, and there is one empty page.
    const int pages = std::max(1, (n + most - 1) / most);
    // NextPage and PreviousPage pass page numbers unchecked; this keeps them on the last or first
    // page.
    page_ = std::clamp(page, 0, pages - 1);
    // The tiles shared out evenly, in order: pages differ by one tile at most, so
    // no lone tile waits on a last page after full ones.
    for (int i = 0; i < n; ++i)
        shown_[size_t(i)]->setActive(i * pages / n == page_);
    if (auto* list = games.get())
        if (auto* grid = list->getComponent<engine::Grid>()) grid->reposition();
    if (auto* arrow = previousPage.get()) arrow->setActive(page_ > 0);
    if (auto* arrow = nextPage.get()) arrow->setActive(page_ + 1 < pages);
}
