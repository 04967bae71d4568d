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
#include "mechanics/feedback.h"

#include <string>

namespace games {

class GamePart : public engine::Component {
  protected:
    // ---- the app controller's feedback, now
    void praise() {
        withApp([](MyLumenSingleton& a) { a.UserScoredAPoint(); });
    }
    void tryAgain() {
        withApp([](MyLumenSingleton& a) { a.UserMadeAMistake(); });
    }
    void fireworks() {
        withApp([](MyLumenSingleton& a) { a.AddFireworks(); });
    }
    void chime() {
        withApp([](MyLumenSingleton& a) { a.MagicSoundFx(); });
    }
    void dance() {
        withApp([](MyLumenSingleton& a) { a.WinDance(); });
    }
    void complete() {
        withApp([](MyLumenSingleton& a) { a.UserCompletedAMiniGame(); });
    }

    // ---- and later, as delayed calls the app controller owns
    void praiseIn(double seconds) { appLater("UserScoredAPoint", seconds); }
    void danceIn(double seconds) { appLater("WinDance", seconds); }
    void danceZozezIn(double seconds) { appLater("WinDanceZozez", seconds); }
    void completeIn(double seconds) { appLater("UserCompletedAMiniGame", seconds); }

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

    // The app controller, or nullptr with one error line.
    MyLumenSingleton* app();
    template <class F> void withApp(F&& f) {
        if (MyLumenSingleton* a = app()) f(*a);
    }
    void appLater(const char* op, double seconds) {
        if (MyLumenSingleton* a = app()) a->invoke(op, seconds);
    }
    std::string typeName() const;
};

// A tap target's button switched on or off; one error line when it has none.
void setButton(engine::GameObject& o, bool on);

// Switching a burst off and on again throws it anew.
void burst(engine::Ref<engine::GameObject>& particles, bool restart);

// The spoken number of a count.
inline std::string numberLine(int n) {
    return catalogue::key::NumbersFolder + std::to_string(n);
}

} // namespace games
