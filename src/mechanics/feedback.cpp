/*
 * Reaches the app controller through its singleton and the game controller by tag, so drag items
 * need no reference to either.
 */
#include "feedback.h"

#include "core/MyLumenSingleton.h"

namespace mechanics {

void reportMistake() {
    if (MyLumenSingleton* app = MyLumenSingleton::Instance()) {
        app->UserMadeAMistake();
        return;
    }
    engine::Engine::current().error("UserMadeAMistake: no app controller in this scene");
}

engine::GameObject* gameController() {
    return engine::Engine::current().findWithTag("GameController");
}

} // namespace mechanics
