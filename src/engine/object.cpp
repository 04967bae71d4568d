/*
 * Applies the active-state, lifecycle, tree and transform rules of objects and components. A
 * changed switch or parent flows down the tree through refreshActive, and each component's
 * refreshLive compares the result with its own last state to decide which handlers run. Until
 * placed_ is set, refreshLive does nothing, so a tree can be assembled first. Places are stored
 * relative to the parent; world values are worked out along the parent chain on each call.
 */
#include "object.h"

#include "engine.h"

#include <algorithm>

namespace engine {

namespace detail {
void reportEmptyRef(const char* what) {
    if (Engine::running())
        Engine::current().error(std::string("call through an empty ") + what + " handle ignored");
}
} // namespace detail

Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshLive();
}

void Component::refreshLive() {
    if (!object_->placed_) return;
    const bool active = object_->activeInHierarchy_ && !object_->destroyed_;
    if (active && !awoken_) {
        // Set before the call, as live_ is below, so a handler that leads back here cannot run the
        // same step twice.
        awoken_ = true;
        Awake();
    }
    // enabled_ is read after Awake: a component that disables itself there gets no OnEnable. One
    // that starts out disabled still gets Awake.
    const bool live = active && enabled_;
    if (live == live_) return;
    live_ = live;
    if (live)
        OnEnable();
    else
        OnDisable();
}

void Component::invoke(const std::string& op, double seconds) {
    engine().invoke(this, op, seconds);
}
void Component::cancelInvoke(const std::string& op) {
    engine().cancelInvoke(this, op);
}
bool Component::isInvoking(const std::string& op) const {
    return engine().isInvoking(this, op);
}

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (placed_) engine_->trace("active", path() + (on ? " true" : " false"));
    // A root has no parent to follow, so placed_ stands in; before placement nothing becomes
    // active.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : placed_);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive && placed_ && !destroyed_;
    const bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // The children depend on this object only through this value, so an unchanged one ends the
    // walk.
    if (!changed) return;
    // A component's handler may change the tree; walk by index over what is there.
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->refreshLive();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->refreshActive(activeInHierarchy_);
}

// Relies on activeInHierarchy_ being set already; unlike refreshActive it does not recompute it.
void GameObject::runLifecycle() {
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->refreshLive();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->runLifecycle();
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // Starting at the new parent itself also refuses making an object its own parent.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            engine_->error("cannot move '" + path() + "' under its own child");
            return;
        }
    // Must be read before detaching, while the old parent chain still applies.
    const Vec3 world = worldPosition();
    auto self = engine_->detach(this);
    engine_->attach(std::move(self), parent);
    if (keepWorldPosition) setWorldPosition(world);
    refreshActive(parent_ ? parent_->activeInHierarchy_ : placed_);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

Vec3 GameObject::localToWorld(Vec3 p) const {
    // Scale, then turn, then shift, from this object up to the root. With scale 2, rotation 90 and
    // position (10, 0), point (1, 0) goes to (2, 0), (0, 2), then (10, 2).
    for (const GameObject* o = this; o; o = o->parent_)
        p = rotateZ(p * o->localScale, o->localRotation.z) + o->localPosition;
    return p;
}

Vec3 GameObject::worldToLocal(Vec3 p) const {
    // Undo each ancestor's transform, from the root down.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = this; o; o = o->parent_)
        chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* o = *it;
        p = rotateZ(p - o->localPosition, -o->localRotation.z);
        const Vec3 s = o->localScale;
        // A zero scale cannot be undone; that axis gives 0 instead of a division by zero.
        p = {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
    }
    return p;
}

Vec3 GameObject::worldPosition() const {
    // localPosition lies in the parent's space, so this object's own scale and rotation play no
    // part.
    return parent_ ? parent_->localToWorld(localPosition) : localPosition;
}

void GameObject::setWorldPosition(Vec3 p) {
    localPosition = parent_ ? parent_->worldToLocal(p) : p;
}

Vec3 GameObject::worldScale() const {
    Vec3 s = localScale;
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = s * o->localScale;
    return s;
}

float GameObject::worldRotationZ() const {
    float r = 0;
    for (const GameObject* o = this; o; o = o->parent_)
        r += o->localRotation.z;
    return r;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->type_->isA(typeName)) return c.get();
    return nullptr;
}

Component* GameObject::addComponent(const TypeInfo& type) {
    // Callers must expect null for a type without a factory.
    if (!type.make) {
        engine_->error("component type " + type.name + " cannot be created on its own");
        return nullptr;
    }
    auto c = type.make();
    c->object_ = this;
    c->type_ = &type;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Comes last because Awake and OnEnable may run here and need the object and type links.
    raw->refreshLive();
    return raw;
}

std::string GameObject::path() const {
    const auto& siblings = parent_ ? parent_->children_ : engine_->roots();
    int nth = 0;
    for (auto& s : siblings) {
        if (s->name_ == name_) ++nth;
        if (s.get() == this) break;
    }
    std::string self = nth > 1 ? name_ + "#" + std::to_string(nth) : name_;
    // A destroyed root that has left the list was compared with every remaining root, so its count
    // means nothing and the bare name is used.
    if (destroyed_ && !parent_ &&
        std::none_of(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; }))
        self = name_;
    return parent_ ? parent_->path() + "/" + self : self;
}

} // namespace engine
