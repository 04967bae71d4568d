/*
 * Holds small behaviours that mostly do their work once, in Start. The delayed ones start a
 * sequence that waits and then acts. The level stepper instead keeps a build index, which its
 * buttons change and show() turns into a number, a name and a tile. The advert request shares one
 * static flag between its instances, so it can tell the first start of a run from later ones.
 */
#include "small_behaviours.h"

#include <utility>

#include "MyLumenSingleton.h"
#include "catalogue.h"

#include <algorithm>
#include <cctype>

// ---------------------------------------------------------------- start-up

void AutoLoad_MainMenu::Start() {
    engine().startSequence(this, loadMenu());
}

engine::Sequence AutoLoad_MainMenu::loadMenu() {
    co_await engine::wait(1.0);
    engine().loadScene(catalogue::scene::MainMenu);
}

// ---------------------------------------------------------------- level stepper

void Testing_Levels::describe(engine::Describe<Testing_Levels>& d) {
    d.field("testLevel", &Testing_Levels::testLevel)
        .field("level", &Testing_Levels::level)
        .field("picture", &Testing_Levels::picture)
        .field("gameName", &Testing_Levels::gameName)
        .op("Up", &Testing_Levels::Up)
        .op("Down", &Testing_Levels::Down)
        .op("LoadTestLevel", &Testing_Levels::LoadTestLevel);
}

void Testing_Levels::Start() {
    show();
}

void Testing_Levels::Up() {
    // From 16 this gives 17, which is put back to 16. The test is for that one value, so it relies
    // on testLevel starting within 1 to 16.
    testLevel += 1;
    if (testLevel == 17) testLevel = 16;
    show();
}

void Testing_Levels::Down() {
    testLevel -= 1;
    // Keeps the stepper off index 0 of the build list.
    if (testLevel == 0) testLevel = 1;
    show();
}

void Testing_Levels::LoadTestLevel() {
    // The same index that show() uses to find the name and the tile.
    engine().loadScene(testLevel);
}

namespace {

// "CubesToChests" -> "Cubes To Chests", "Armour_Boy" -> "Armour Boy".
std::string inWords(const std::string& scene) {
    std::string out;
    for (size_t i = 0; i < scene.size(); ++i) {
        const char c = scene[i];
        if (c == '_') {
            out += ' ';
            continue;
        }
        // From the second character on, `out` already holds something, so back() may be read. The
        // test for a space keeps "Armour_Boy" from getting two: the underscore has put one there
        // before the 'B'. Each capital starts a word, so "ABC" becomes "A B C". The cast is needed
        // because isupper is undefined for negative values.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && out.back() != ' ') out += ' ';
        out += c;
    }
    return out;
}

} // namespace

void Testing_Levels::show() {
    level.with([this](engine::Label& l) { l.setText(std::to_string(testLevel)); }, "level");
    // An index past the end of the list gives an empty name, which blanks the label and hides the
    // tile.
    const auto& list = engine().buildList();
    const std::string scene =
        testLevel >= 0 && size_t(testLevel) < list.size() ? list[size_t(testLevel)] : std::string();
    if (engine::Label* name = gameName.get()) name->setText(inWords(scene));
    if (engine::Picture* tile = picture.get()) {
        const std::string key = "Games/" + scene + "/tile";
        // Asked with peek, which does not report a missing asset: a game without a tile is no
        // error.
        const bool has = !scene.empty() && engine().assets().peek(key);
        // A game without a tile shows none, rather than the last game's.
        tile->gameObject().setActive(has);
        if (has) tile->setPicture(key);
    }
}

// ---------------------------------------------------------------- self-removing objects

void HideOnAndroid::Start() {
    // No platform is tested here: the object goes wherever this component starts.
    engine().destroyNow(&gameObject());
}

void DestoryFireworks::Start() {
    engine().startSequence(this, removeLater());
}

engine::Sequence DestoryFireworks::removeLater() {
    co_await engine::wait(1.2);
    engine().destroy(&gameObject());
}

// ---------------------------------------------------------------- advert request

bool ShowAd::firstStartInRun = true;

void ShowAd::describe(engine::Describe<ShowAd>& d) {
    d.field("onReturnOnly", &ShowAd::onReturnOnly);
}

void ShowAd::Start() {
    // The flag is cleared before onReturnOnly is looked at, so the first ShowAd to start uses it
    // up, whatever its setting. A menu with onReturnOnly that starts first gets true and asks for
    // nothing; at its next start it gets false and asks for an advert.
    const bool first = std::exchange(firstStartInRun, false);
    if (onReturnOnly && first) return;
    if (MyLumenSingleton* app = MyLumenSingleton::Instance())
        app->ShowAd();
    else
        engine().error("ShowAd: no app controller is running; no advert asked for");
}

// ---------------------------------------------------------------- replay of an instruction

void Speaker_UserMessage::describe(engine::Describe<Speaker_UserMessage>& d) {
    d.field("userMessage", &Speaker_UserMessage::userMessage)
        .op("Play_UserMessage", &Speaker_UserMessage::Play_UserMessage);
}

void Speaker_UserMessage::Play_UserMessage() {
    userMessage.with([](engine::AudioSource& a) { a.Play(); }, "userMessage");
}

// ---------------------------------------------------------------- data holders

void Note::describe(engine::Describe<Note>& d) {
    d.field("text", &Note::text);
}

void ScreenSpaceTest::describe(engine::Describe<ScreenSpaceTest>& d) {
    d.field("targetPos", &ScreenSpaceTest::targetPos).field("cam", &ScreenSpaceTest::cam);
}

void ScreenSpaceTest::Start() {
    engine::Engine& e = engine();
    targetPos.with(
        [&](engine::GameObject& t) {
            // The resulting point goes to instantiateAt as it is, without being turned back into
            // world units.
            const engine::Vec3 screen = e.camera().worldToScreen(t.worldPosition());
            e.instantiateAt(catalogue::key::Fireworks, screen, nullptr);
        },
        "targetPos");
}

void Rollacoaster_Particles::describe(engine::Describe<Rollacoaster_Particles>& d) {
    d.field("particles", &Rollacoaster_Particles::particles);
}
