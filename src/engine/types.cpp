/*
 * Fills the registry it is given with the engine's built-in component classes, pairing each C++
 * class with a string spelled the same as the class, and keeps no state of its own.
 */
#include "types.h"

#include "audio.h"
#include "relay.h"
#include "ui/animator.h"
#include "ui/button.h"
#include "ui/drag_drop_item.h"
#include "ui/focus.h"
#include "ui/grid.h"
#include "ui/mark_row.h"
#include "ui/particles.h"
#include "ui/shake.h"
#include "ui/tween.h"
#include "ui/widget.h"

namespace engine {

// One list, sorted by name; every type is named here and nowhere else.
void registerEngineTypes(Registry& r) {
    r.add<Animator>("Animator");
    r.add<AudioSource>("AudioSource");
    r.add<Button>("Button");
    r.add<DragDropItem>("DragDropItem");
    // FocusSystem::keepRing adds this one from code, on an object it creates itself, so a scene
    // need not list it.
    r.add<FocusRing>("FocusRing");
    r.add<Grid>("Grid");
    r.add<Label>("Label");
    r.add<MarkRow>("MarkRow");
    r.add<ParticleBurst>("ParticleBurst");
    r.add<Picture>("Picture");
    r.add<Relay>("Relay");
    r.add<Shake>("Shake");
    r.add<Sprite>("Sprite");
    r.add<Tween>("Tween");
    r.add<TweenAlpha>("TweenAlpha");
    r.add<TweenColor>("TweenColor");
    r.add<TweenPosition>("TweenPosition");
    r.add<TweenRotation>("TweenRotation");
    r.add<TweenScale>("TweenScale");
    r.add<Widget>("Widget");
}

} // namespace engine
