/*
 * Turns touch input into presses, clicks and drags, and holds the button and drag item that answer
 * them. update feeds touch changes to follow, which picks press, move or release by comparing with
 * wasDown_. A press remembers the object hit and perhaps a drag candidate; a move far enough turns
 * the candidate into dragged_ and gives up the click; a release either drops the item or tests for
 * a click. What must last from one step to the next is held in Ref, since game code may destroy it
 * in between.
 */
#include "pointer.h"

#include "button.h"
#include "drag_drop_item.h"
#include "widget.h"

namespace engine {

Widget* PointerSystem::touchArea(GameObject& o) {
    if (auto* w = o.getComponent<Widget>(); w && w->catchTouches) return w;
    for (auto& c : o.children())
        if (Widget* w = touchArea(*c)) return w;
    return nullptr;
}

std::vector<PointerSystem::Catcher> PointerSystem::catchers(Engine& e) {
    std::vector<Catcher> out;
    e.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->catchTouches && w->isActiveAndEnabled())
                out.push_back({&o, w});
    });
    return out;
}

GameObject* PointerSystem::topmost(const std::vector<Catcher>& all, Vec2 world) {
    GameObject* best = nullptr;
    int bestDepth = 0;
    // Later in tree order wins among equal depths: it is drawn on top.
    for (const Catcher& c : all)
        if (c.widget->contains(world) && (!best || c.widget->depth >= bestDepth)) {
            best = c.object;
            bestDepth = c.widget->depth;
        }
    return best;
}

GameObject* PointerSystem::hitTest(Engine& e, Vec2 world) const {
    return topmost(catchers(e), world);
}

namespace {
// The nearest object, from o up its parents, with a live component of type T.
template <class T> T* nearest(GameObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled()) return t;
    return nullptr;
}

// Calls the handlers of the nearest object that has live ones, and of no object above it. They are
// gathered as Ref first because a handler may destroy another or change the component list; one
// that has gone is skipped.
void sendToHandlers(GameObject* o, const std::function<void(PointerHandler&)>& f) {
    for (; o; o = o->parent()) {
        std::vector<Ref<Component>> handlers;
        for (auto& c : o->components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled())
                handlers.emplace_back(c.get());
        if (handlers.empty()) continue;
        for (auto& h : handlers)
            if (Component* c = h.get()) f(*dynamic_cast<PointerHandler*>(c));
        return;
    }
}
} // namespace

DragDropItem* PointerSystem::draggable(GameObject& o) {
    // Only the nearest live item counts: if it cannot be dragged, one further up is not tried.
    DragDropItem* item = nearest<DragDropItem>(&o);
    return item && item->canDrag() ? item : nullptr;
}

bool PointerSystem::takesTaps(GameObject& o) {
    // As sendToHandlers finds them: the nearest object up the parents with live handlers.
    for (GameObject* p = &o; p; p = p->parent()) {
        bool any = false, takes = false;
        for (auto& c : p->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled()) {
                any = true;
                takes = takes || h->takesTaps();
            }
        // The first object with live handlers decides, even when its answer is no.
        if (any) return takes;
    }
    return false;
}

void PointerSystem::carry(DragDropItem& item, Vec2 world) {
    // With wasDown_ set, the next update continues as a move or a release, not as a new press.
    wasDown_ = true;
    pressAt_ = last_ = world;
    pressed_ = nullptr;
    candidate_ = nullptr;
    dragged_ = &item;
    item.beginDrag(world);
}

void PointerSystem::putBack() {
    DragDropItem* item = dragged_.get();
    // Cleared first, so the finger's later release finds nothing to drop.
    dragged_ = nullptr;
    if (item) item->cancelDrag();
}

void PointerSystem::update(Engine& e) {
    const Input& in = e.input();
    auto toWorld = [&](Vec2 s) {
        const Vec3 w = e.camera().screenToWorld({s.x, s.y, 0});
        return Vec2{w.x, w.y};
    };
    // The presses and releases since the last frame first, in order: a tap that began and
    // ended between two frames is still a press and a click.
    const auto changes = in.touchChanges();
    bool pressedHere = false;
    for (const Input::Change& c : changes) {
        const Vec2 world = toWorld(c.at);
        // release acts at last_, not at its own point, so a press at x = 0 lifted at x = 50 within
        // one frame needs this move to reach 50 and start a drag.
        if (!c.down && pressedHere) follow(e, true, world); // where it went before it lifted
        follow(e, c.down, world);
        pressedHere = c.down;
    }
    // Unless the last of them left the touch as it is now.
    if (!changes.empty() && changes.back().down == in.fingerDown() && changes.back().at == in.touchPosition())
        return;
    follow(e, in.fingerDown(), toWorld(in.touchPosition()));
}

void PointerSystem::follow(Engine& e, bool down, Vec2 world) {
    if (down && !wasDown_)
        press(e, world);
    else if (down && wasDown_)
        move(e, world);
    else if (!down && wasDown_)
        release(e, last_);
    wasDown_ = down;
    if (down) last_ = world;
}

void PointerSystem::press(Engine& e, Vec2 world) {
    pressAt_ = world;
    GameObject* hit = hitTest(e, world);
    pressed_ = hit;
    candidate_ = nullptr;
    dragged_ = nullptr;
    if (!hit) return;
    sendToHandlers(hit, [](PointerHandler& h) { h.OnPress(true); });
    if (auto* item = nearest<DragDropItem>(hit); item && item->canDrag()) candidate_ = item;
}

void PointerSystem::move(Engine&, Vec2 world) {
    if (DragDropItem* item = dragged_.get()) {
        item->dragTo(world);
        return;
    }
    DragDropItem* item = candidate_.get();
    if (!item) return;
    const Vec2 d = world - pressAt_;
    // Compared as squares: a move of (5, 5) gives 50 against 64 and waits, while (6, 6) gives 72
    // and starts the drag.
    if (d.x * d.x + d.y * d.y < kDragThreshold * kDragThreshold) return;
    candidate_ = nullptr;
    // Asked again, since the item may have changed since the press; the candidate is already
    // cleared, so a refusal lasts for the rest of this touch.
    if (!item->canDrag()) return;
    if (GameObject* p = pressed_.get()) sendToHandlers(p, [](PointerHandler& h) { h.OnPress(false); });
    pressed_ = nullptr; // a drag is not a click
    dragged_ = item;
    // Begun at the press point so the grip stays where the finger first landed; the dragTo after
    // it catches up. dragged_ is read again because the start hook may have ended the carry.
    item->beginDrag(pressAt_);
    if (DragDropItem* still = dragged_.get()) still->dragTo(world);
}

void PointerSystem::release(Engine& e, Vec2 world) {
    if (DragDropItem* item = dragged_.get()) {
        dragged_ = nullptr;
        acting_ = &item->gameObject();
        // The hit test runs before endDrag turns the item's own widgets back on, so it finds what
        // lies beneath them.
        item->endDrag(hitTest(e, world));
        acting_ = nullptr;
        return;
    }
    candidate_ = nullptr;
    GameObject* p = pressed_.get();
    pressed_ = nullptr;
    if (!p) return;
    sendToHandlers(p, [](PointerHandler& h) { h.OnPress(false); });
    // p is the object hit, not the one whose handlers ran: pressing one child of a button and
    // releasing over its sibling is no click.
    GameObject* under = hitTest(e, world);
    // A click needs the release over the pressed object or one of its children.
    for (GameObject* o = under; o; o = o->parent())
        if (o == p) {
            Ref<GameObject> keep(p);
            acting_ = p;
            sendToHandlers(p, [](PointerHandler& h) { h.OnClick(); });
            acting_ = nullptr;
            return;
        }
}

// ---------------------------------------------------------------- button

void Button::describe(Describe<Button>& d) {
    d.field("onClick", &Button::onClick)
        .field("isEnabled", &Button::isEnabled)
        .field("pressScale", &Button::pressScale);
}

void Button::OnPress(bool down) {
    if (!isEnabled || pressScale == 1) return;
    GameObject& o = gameObject();
    // held_ keeps a second press from saving the already scaled size as the rest size.
    if (down && !held_) {
        restScale_ = o.localScale;
        o.localScale = restScale_ * pressScale;
        held_ = true;
    } else if (!down && held_) {
        o.localScale = restScale_;
        held_ = false;
    }
}

void Button::OnClick() {
    if (!isEnabled) return;
    // Copy: a binding may load a scene or change this button.
    auto bindings = onClick;
    for (auto& b : bindings)
        b.fire();
}

// ---------------------------------------------------------------- drag item

void DragDropItem::describe(Describe<DragDropItem>&) {}

void DragDropItem::setCatchTouches(bool on) {
    for (auto* w : gameObject().getComponents<Widget>())
        w->catchTouches = on;
}

void DragDropItem::Start() {
    prepared_ = true;
}

// False until Start has run and while a drag is on; a widget on the item or below it must also
// catch touches.
bool DragDropItem::canDrag() const {
    return isActiveAndEnabled() && prepared_ && !dragged_ && PointerSystem::touchArea(gameObject());
}

void DragDropItem::beginDrag(Vec2 world) {
    dragged_ = true;
    const Vec3 at = gameObject().worldPosition();
    pickedAt_ = at;
    pickedScale_ = gameObject().localScale;
    // An item at (100, 50) gripped at (90, 45) gets the offset (10, 5), so a finger at (200, 100)
    // puts it at (210, 105).
    grabOffset_ = {at.x - world.x, at.y - world.y, 0};
    OnDragDropStart();
}

void DragDropItem::OnDragDropStart() {
    dragParent_ = gameObject().parent();
    setCatchTouches(false);
}

void DragDropItem::dragTo(Vec2 world) {
    if (!dragged_) return;
    GameObject& o = gameObject();
    const float z = o.worldPosition().z;
    o.setWorldPosition({world.x + grabOffset_.x, world.y + grabOffset_.y, z});
}

void DragDropItem::endDrag(GameObject* surface) {
    dragged_ = false;
    OnDragDropRelease(surface);
}

void DragDropItem::cancelDrag() {
    if (!dragged_) return;
    GameObject& o = gameObject();
    // The parent goes back before the scale, since pickedScale_ is local to the parent it was
    // picked up under.
    if (GameObject* p = dragParent_.get(); p && o.parent() != p) o.setParent(p, true);
    o.setWorldPosition(pickedAt_);
    o.localScale = pickedScale_;
    // The qualified name runs this class's version only, so a subclass's drop logic stays out of a
    // cancelled drag.
    DragDropItem::OnDragDropRelease(nullptr);
}

void DragDropItem::OnDragDropRelease(GameObject*) {
    setCatchTouches(true);
    // An item destroyed by its own release hook stays detached.
    if (GameObject* p = dragParent_.get(); p && !gameObject().destroyed() && gameObject().parent() != p)
        gameObject().setParent(p, true);
    dragged_ = false;
}

} // namespace engine
