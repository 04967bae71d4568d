#pragma once
// The few calls every drag item makes outside itself: the try-again line of the
// app controller and the scene's game controller object.
#include "engine/engine.h"

namespace mechanics {

// The app controller's next try-again line; one error line when the scene has no app controller.
// The piece the finger acted on shakes, so the mistake is seen with the sound off too.
void reportMistake();

// Shakes the object the finger is acting on now (the one clicked, the piece let go), if any.
void showMistake();

// The scene object tagged "GameController", or nullptr.
engine::GameObject* gameController();

} // namespace mechanics

namespace mechanics {

// The controller component of type C on the "GameController" object; one error
// line naming `who` when there is none, so a broken scene does not crash.
template <class C> C* sceneController(const char* who) {
    engine::GameObject* o = gameController();
    C* c = o ? o->getComponent<C>() : nullptr;
    if (!c)
        engine::Engine::current().error(std::string(who) +
                                        ": no controller on the object tagged \"GameController\"");
    return c;
}

} // namespace mechanics
