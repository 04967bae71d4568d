#pragma once
// The base of every component of a mini-game, controller or piece: the app
// controller's feedback and the game's sounds, each reached in one word. A
// helper that finds no app controller writes one error line that names the
// calling component's registered type and does nothing.
#include "core/MyLumenSingleton.h"
#include "core/catalogue.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "engine/ui/widget.h"
#include "mechanics/feedback.h"

#include <string>

namespace games {

class GamePart : public engine::Component {
  protected:
    // ---- the app controller's feedback, now. A game is won once: after the frame
    // in which a win was asked for, praise, try-again, fireworks and the chime are
    // not given any more, and a second win is never asked for. The game rests.
    void praise() {
        feedback("praise", [](MyLumenSingleton& a) { a.UserScoredAPoint(); });
    }
    // The piece just tapped or dropped also shakes, so the mistake is seen too.
    void tryAgain() {
        feedback("try-again", [](MyLumenSingleton& a) {
            a.UserMadeAMistake();
            mechanics::showMistake();
        });
    }
    void fireworks() {
        feedback("fireworks", [](MyLumenSingleton& a) { a.AddFireworks(); });
    }
    // Fireworks where the game says, such as where a finger touched before.
    void fireworksAt(engine::Vec3 at) {
        feedback("fireworks",
                 [&](MyLumenSingleton&) { engine().instantiateAt(catalogue::key::Fireworks, at); });
    }
    void chime() {
        feedback("chime", [](MyLumenSingleton& a) { a.MagicSoundFx(); });
    }
    void dance() {
        win([](MyLumenSingleton& a) { a.WinDance(); });
    }
    void danceZozez() {
        win([](MyLumenSingleton& a) { a.WinDanceZozez(); });
    }
    void complete() {
        win([](MyLumenSingleton& a) { a.UserCompletedAMiniGame(); });
    }

    // ---- and later, as delayed calls the app controller owns; the rule above holds
    // when they are asked for
    void praiseIn(double seconds) { feedbackLater("praise", "UserScoredAPoint", seconds); }
    // The voice comes later, the piece shakes now.
    void tryAgainIn(double seconds) {
        if (feedbackLater("try-again", "UserMadeAMistake", seconds)) mechanics::showMistake();
    }
    void chimeIn(double seconds) { feedbackLater("chime", "MagicSoundFx", seconds); }
    void danceIn(double seconds) { winLater("WinDance", seconds); }
    void danceZozezIn(double seconds) { winLater("WinDanceZozez", seconds); }
    // The task is done: the game is won from now, and this component's own "EndGame"
    // runs `seconds` later to ask for the dance or the completion.
    void endGameIn(double seconds);

    // ---- the game's own players
    // Sets the clip and plays it (what the player said before stops).
    void say(engine::Ref<engine::AudioSource>& player, const std::string& key);
    // Plays a clip once over whatever the player is playing.
    void sayOver(engine::Ref<engine::AudioSource>& player, const std::string& key);
    // Plays the player's own clip.
    void sound(engine::Ref<engine::AudioSource>& player);
    // Starts a spoken sequence afresh: one still being said stops, so a child who
    // presses the speaker again never hears two instructions talk over each other.
    void sayAfresh(engine::Sequence s) {
        engine().stopSequences(this);
        engine().startSequence(this, std::move(s));
    }
    // The first line, the number, the second line, each once the one before has ended.
    engine::Sequence sayCount(engine::Ref<engine::AudioSource> player, std::string first, int number,
                              std::string second);

    // The controller of type C on the scene object tagged "GameController", or
    // nullptr with one error line naming this component.
    template <class C> C* sceneController() { return mechanics::sceneController<C>(typeName().c_str()); }

    // Where the first finger touches, else where the mouse is, in world space at the
    // depth the fireworks are shown at.
    engine::Vec3 touchPoint() const;

    // The scene's progress row (the object tagged "Progress") shows `done` of `of`
    // marks full; a count past the target keeps it full. One error line without one.
    void showProgress(int done, int of);

    std::string typeName() const;

  private:
    // The app controller, or nullptr with one error line.
    MyLumenSingleton* app();
    // The app controller while the game is still being played; nullptr (with a log
    // line naming what was held back) once it rests.
    MyLumenSingleton* playing(const char* what);
    // The app controller when this is the scene's first win; nullptr once it has one.
    MyLumenSingleton* winning();
    template <class F> void feedback(const char* what, F&& f) {
        if (MyLumenSingleton* a = playing(what)) f(*a);
    }
    template <class F> void win(F&& f) {
        if (MyLumenSingleton* a = winning()) f(*a);
    }
    bool feedbackLater(const char* what, const char* op, double seconds) {
        MyLumenSingleton* a = playing(what);
        if (a) a->invoke(op, seconds);
        return a != nullptr;
    }
    void winLater(const char* op, double seconds) {
        if (MyLumenSingleton* a = winning()) a->invoke(op, seconds);
    }
    // Set by endGameIn: the win already asked for, its dance or completion still to come.
    bool endPending_ = false;
};

// A tap target's button switched on or off; one error line when it has none.
void setButton(engine::GameObject& o, bool on);

// Switching a burst off and on again throws it anew.
void burst(engine::Ref<engine::GameObject>& particles, bool restart);

// The colour named ("red", "Red") shown on a swatch as its splash of paint.
void showColour(engine::Ref<engine::Picture>& swatch, const std::string& colour);

// The spoken number of a count.
inline std::string numberLine(int n) {
    return catalogue::key::NumbersFolder + std::to_string(n);
}

} // namespace games
