#include "feedback.h"

#include "core/MyLumenSingleton.h"
#include "engine/ui/pointer.h"
#include "engine/ui/shake.h"

namespace mechanics {

void reportMistake() {
    if (MyLumenSingleton* app = MyLumenSingleton::Instance()) {
        // A piece dropped wrong while the characters dance is not corrected: the game is won.
        if (app->GameStillPlaying()) {
            app->UserMadeAMistake();
            showMistake();
        } else
            engine::Engine::current().log("the game is won, no try-again");
        return;
    }
    engine::Engine::current().error("UserMadeAMistake: no app controller in this scene");
}

void showMistake() {
    if (engine::GameObject* o = engine::Engine::current().pointer().acting()) engine::Shake::start(*o);
}

engine::GameObject* gameController() {
    return engine::Engine::current().findWithTag("GameController");
}

} // namespace mechanics
