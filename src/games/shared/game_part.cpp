/*
 * Gates a mini-game's feedback and wins through the app controller and drives its audio players.
 * Feedback goes through playing and wins through winning; a nullptr from either means the request
 * is dropped. RequestWin claims the win, and endPending_ carries that claim from endGameIn to the
 * delayed EndGame. The free functions at the end need no component.
 */
#include "game_part.h"

#include "engine/ui/button.h"
#include "engine/ui/mark_row.h"
#include "engine/value.h"

#include <cctype>
#include <utility>

namespace games {

void GamePart::showProgress(int done, int of) {
    engine::GameObject* o = engine().findWithTag("Progress");
    engine::MarkRow* row = o ? o->getComponent<engine::MarkRow>() : nullptr;
    if (!row) {
        engine().error(typeName() + ": no progress row (a MarkRow tagged \"Progress\") in this scene");
        return;
    }
    row->show(done, of);
}

std::string GamePart::typeName() const {
    return engine::typeNameOf(*this);
}

MyLumenSingleton* GamePart::app() {
    MyLumenSingleton* a = MyLumenSingleton::Instance();
    if (!a) engine().error(typeName() + ": no app controller in this run");
    return a;
}

MyLumenSingleton* GamePart::playing(const char* what) {
    MyLumenSingleton* a = app();
    if (a && !a->GameStillPlaying()) {
        engine().log(typeName() + ": the game is won, no " + what);
        return nullptr;
    }
    return a;
}

// After endGameIn(0.7) the win is already claimed and endPending_ is set. When EndGame asks for
// its dance 0.7 seconds later, exchange returns true and clears the flag, so the dance passes
// without a second RequestWin, which would refuse it. The flag serves one call; the next has to
// ask RequestWin again.
MyLumenSingleton* GamePart::winning() {
    MyLumenSingleton* a = app();
    if (a && std::exchange(endPending_, false)) return a; // the win endGameIn asked for
    if (a && !a->RequestWin()) {
        engine().log(typeName() + ": the game is won already, no second win");
        return nullptr;
    }
    return a;
}

void GamePart::endGameIn(double seconds) {
    MyLumenSingleton* a = app();
    if (a && !a->RequestWin()) {
        engine().log(typeName() + ": the game is won already, no second win");
        return;
    }
    endPending_ = true;
    // The call is made by name, so a component that uses endGameIn needs an "EndGame" op, as
    // Blender_Manager has.
    engine().invoke(this, "EndGame", seconds);
}

void GamePart::say(engine::Ref<engine::AudioSource>& player, const std::string& key) {
    player.with(
        [&](engine::AudioSource& s) {
            s.setClip(key);
            s.Play();
        },
        "audio player");
}

void GamePart::sayOver(engine::Ref<engine::AudioSource>& player, const std::string& key) {
    player.with([&](engine::AudioSource& s) { s.PlayOneShot(key); }, "audio player");
}

void GamePart::sound(engine::Ref<engine::AudioSource>& player) {
    player.with([](engine::AudioSource& s) { s.Play(); }, "audio player");
}

engine::Vec3 GamePart::touchPoint() const {
    const engine::Input& in = engine().input();
    const engine::Vec2 s = in.touchCount() > 0 ? in.touchPosition() : in.mousePosition();
    return engine().camera().screenToWorld({s.x, s.y, 0.41f});
}

// The parameters are taken by value because the coroutine outlives the call: a reference to a
// caller's temporary would dangle after the first wait. Each wait lasts the length of the clip
// just started, since the next say replaces the clip on the same player and would cut it off.
engine::Sequence GamePart::sayCount(engine::Ref<engine::AudioSource> player, std::string first, int number,
                                    std::string second) {
    say(player, first);
    co_await engine::wait(engine().assets().clipLength(first));
    say(player, numberLine(number));
    co_await engine::wait(engine().assets().clipLength(numberLine(number)));
    say(player, second);
}

void setButton(engine::GameObject& o, bool on) {
    if (auto* b = o.getComponent<engine::Button>())
        b->setButtonEnabled(on);
    else
        engine::Engine::current().error(o.path() + ": no Button to switch " + (on ? "on" : "off"));
}

void burst(engine::Ref<engine::GameObject>& particles, bool restart) {
    particles.with(
        [&](engine::GameObject& p) {
            if (restart) p.setActive(false);
            p.setActive(true);
        },
        "particles");
}

void showColour(engine::Ref<engine::Picture>& swatch, const std::string& colour) {
    std::string key = "UI/Swatch/";
    // "Red" and "red" both give "UI/Swatch/red". The cast matters because std::tolower is
    // undefined for negative char values.
    for (char c : colour)
        key += char(std::tolower(static_cast<unsigned char>(c)));
    swatch.with([&](engine::Picture& p) { p.setPicture(key); }, "swatch");
}

} // namespace games
