/*
 * Runs the game one frame at a time: it owns the tree of objects, starts and updates their
 * components, fires timed calls and coroutine sequences, and swaps scenes. Work asked for during a
 * frame is mostly queued: a scene load waits for the start of a later step, and destroyed objects
 * wait for the end of the frame. Callbacks may change the tree or the queues while these are being
 * processed, so the steps work on snapshots, copied handles or lists moved aside. Ownership sits
 * in the root and child lists, or in limbo_ for detached trees; other pointers to objects are
 * borrowed. Errors become trace lines and the engine carries on.
 */
#include "engine.h"

#include "assets.h"
#include "audio.h"
#include "backend/backend.h"
#include "language.h"
#include "prefs.h"
#include "scene_file.h"
#include "ui/focus.h"
#include "ui/pointer.h"

#include <algorithm>
#include <cassert>

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Slack for comparing times, since time_ is a running sum of frame lengths. Sixty additions of
// 1/60 may land a hair off 1.0, and a call due at 1.0 must still fire in that frame.
constexpr double kEps = 1e-9;
}

Engine::Engine(Registry& registry, EngineOptions options, std::unique_ptr<Backend> backend)
    : registry_(registry), options_(std::move(options)), random_(options_.seed),
      backend_(backend ? std::move(backend) : std::make_unique<Backend>()) {
    assert(!current_ && "one engine at a time");
    // Set before the services and the start hooks, so code they run can already use
    // Engine::current().
    current_ = this;
    dt_ = 1.0 / options_.frameRate;
    auto onError = [this](const std::string& e) { error(e); };
    assets_ = std::make_unique<AssetStore>(options_.assetRoot, onError);
    prefs_ = std::make_unique<Prefs>(options_.prefsFile, onError, [this](const std::string& k, const int* v) {
        trace("pref", k + " " + (v ? std::to_string(*v) : "null"));
    });
    pointer_ = std::make_unique<PointerSystem>();
    focus_ = std::make_unique<FocusSystem>();
    audioMix_ = std::make_unique<AudioMix>();
    // Needs both assets_ and prefs_, so it comes after them.
    startLanguage();
    buildList_ = assets_->buildList();
    registry_.runEngineStartHooks();
    // Last, so the backend meets an engine whose services, language and build list are in place.
    backend_->attach(*this);
}

Engine::~Engine() {
    // Tear down as a scene unload would, so components see OnDisable/OnDestroy.
    kept_.clear();
    // Moved into a local so that a search made from OnDestroy finds an empty tree, not a
    // half-freed one.
    auto roots = std::move(roots_);
    for (auto& r : roots)
        freeObject(std::move(r), false);
    for (auto& o : limbo_)
        freeObject(std::move(o), false);
    limbo_.clear();
    // Freeing the objects has already dropped the sequences of their components; this ends what is
    // left. A coroutine handle does not free its frame by itself.
    for (auto& s : sequences_)
        if (s.handle) s.handle.destroy();
    sequences_.clear();
    // Cleared after the teardown, because OnDestroy code may still call Engine::current().
    current_ = nullptr;
}

// The language: --lang, else the one chosen on the settings page, else the locale's.
void Engine::startLanguage() {
    std::string code = options_.language.empty() ? std::string(language::kEnglish) : options_.language;
    if (!language::known(code)) {
        error("language '" + code + "' is not one the game speaks (" + [] {
            std::string all;
            for (const auto& c : language::codes())
                all += (all.empty() ? "" : ", ") + c;
            return all;
        }() + "); English it is");
        code = language::kEnglish;
    }
    if (!options_.languageFixed && prefs_->has(kLanguagePref)) {
        // The preference holds a position in language::codes(), not a code. With three languages 0
        // to 2 are accepted; -1 or 3 is reported and the code chosen above stands.
        const int i = prefs_->get(kLanguagePref);
        if (i >= 0 && size_t(i) < language::codes().size())
            code = language::codes()[size_t(i)];
        else
            error("preference " + std::string(kLanguagePref) + " " + std::to_string(i) +
                  " names no language; " + code + " it is");
    }
    // Called without keep, so starting with a language given by the options does not overwrite the
    // player's saved choice.
    setLanguage(code);
}

const std::string& Engine::language() const {
    return assets_->language();
}

void Engine::setLanguage(const std::string& code, bool keep) {
    if (!language::known(code)) {
        error("language '" + code + "' is not one the game speaks; it stays " + language());
        return;
    }
    assets_->setLanguage(code, [this](const std::string& line) { log(line); });
    // The saved number is a place in language::codes(), so reordering that list would change what
    // existing preferences mean.
    if (keep) prefs_->set(kLanguagePref, language::indexOf(code));
}

std::string Engine::text(const std::string& key) {
    return assets_->text(key);
}

std::string Engine::text(const std::string& key, int n) {
    return language::format(language(), assets_->text(key), n);
}

Engine& Engine::current() {
    assert(current_);
    return *current_;
}

// ---------------------------------------------------------------- frame

void Engine::step() {
    inFrame_ = true;
    // The argument is the frame length to use when the backend has no clock of its own. dt_ then
    // stays the same for the whole frame.
    dt_ = backend_->frameSeconds(1.0 / options_.frameRate);
    // Before input and Start, so the new scene takes part in this very frame.
    if (pendingLoad_) performSceneLoad();
    backend_->beginFrame(*this);
    focus_->update(*this); // keys become touches first
    pointer_->update(*this);
    runStarts();
    runUpdates();
    runDelayedCalls();
    runSequences();
    // After updates, calls and sequences, so an object destroyed by any of them stays allocated
    // until they have all run.
    freeDestroyed();
    AudioMix::update(*this);
    inFrame_ = false;
    backend_->present(*this);
    // Clears the one-frame input marks, such as a lifted finger or a key press, so it must follow
    // everything that reads them.
    input_.endFrame();
    // The clock moves last: each step of a frame sees the same time_.
    time_ += dt_;
    ++frame_;
}

void Engine::collectLive(std::vector<Component*>& out) const {
    forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy_) return;
        for (auto& c : o.components_)
            if (c->live_) out.push_back(c.get());
    });
}

void Engine::runStarts() {
    // A snapshot, because Start may create objects and so change the lists being walked. What it
    // creates waits for the next frame.
    std::vector<Component*> live;
    collectLive(live);
    for (Component* c : live) {
        // Checked again here, since an earlier Start in this loop may have switched this component
        // off.
        if (c->started_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::runUpdates() {
    // A fresh snapshot, which can hold components created in the Start step. Their started_ is
    // still false, so they are passed over and no Update comes before its Start.
    std::vector<Component*> live;
    collectLive(live);
    for (Component* c : live)
        if (c->live_ && c->started_) c->Update();
}

void Engine::quit() {
    if (quit_) return;
    quit_ = true;
    trace("quit", "");
    backend_->quit();
}

// ---------------------------------------------------------------- scenes

void Engine::loadScene(const std::string& name) {
    // Only remembers the name; a second request before the load runs replaces the first.
    pendingLoad_ = name;
}

// Turns the index into a name at once, so a later setBuildList does not affect the request. A bad
// index leaves an earlier pending request standing.
void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(buildList_.size())) {
        error("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    pendingLoad_ = buildList_[size_t(buildIndex)];
}

void Engine::keepAcrossLoads(GameObject* o) {
    if (!o) return;
    while (o->parent_)
        o = o->parent_; // only whole trees survive a load
    // Keeps the list free of duplicates. It holds borrowed pointers, so both destroy paths must
    // erase an object from it.
    if (std::find(kept_.begin(), kept_.end(), o) == kept_.end()) kept_.push_back(o);
}

void Engine::performSceneLoad() {
    const std::string name = *pendingLoad_;
    // Cleared before anything can fail, so a refused scene is not tried again each frame and
    // callbacks during the load can ask for another.
    pendingLoad_.reset();
    std::string err;
    if (!AssetStore::validKey(name, &err)) {
        error("scene name '" + name + "' refused: " + err);
        return;
    }
    const std::string file = assets_->scenePath(name);
    if (std::string why; !assets_->inside(file, why)) {
        error("scene " + name + " not loaded: " + file + ": " + why);
        return;
    }
    json doc = SceneFile::parseFile(file, err);
    if (doc.is_null()) {
        error("scene " + name + " not loaded: " + err);
        return;
    }
    // Build the new scene before the old one goes, so a broken file leaves the app where it was.
    auto built = SceneFile::build(*this, doc, file, false);
    if (!built.ok()) {
        for (auto& e : built.errors)
            error(e);
        error("scene " + name + " not loaded: " + std::to_string(built.errors.size()) + " error(s)");
        return;
    }
    // Unload: everything not kept, in tree order.
    std::vector<std::unique_ptr<GameObject>> old;
    // Takes all the outgoing roots out of the tree before the first is freed, so their callbacks
    // can find only kept objects. The moved-from slots are null until the erase below.
    for (auto& r : roots_)
        if (std::find(kept_.begin(), kept_.end(), r.get()) == kept_.end()) old.push_back(std::move(r));
    std::erase_if(roots_, [](auto& r) { return !r; });
    for (auto& r : old)
        freeObject(std::move(r), false);
    for (auto& o : limbo_)
        freeObject(std::move(o), false);
    limbo_.clear();
    toDestroy_.clear();

    sceneName_ = name;
    trace("scene", name);
    // Two passes: every new root is attached before any is placed, so an Awake in the first can
    // already reach the last through findPath.
    std::vector<GameObject*> fresh;
    for (auto& r : built.roots) {
        fresh.push_back(r.get());
        attach(std::move(r), nullptr);
    }
    for (GameObject* r : fresh)
        placeTree(r);
    // Kept roots first, as they come first in the tree.
    std::vector<Component*> all;
    forEachObject([&](GameObject& o) {
        for (auto& c : o.components_)
            all.push_back(c.get());
    });
    // Handles instead of raw pointers, because one OnSceneLoaded may remove or disable a component
    // further down the list.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.get(); c && c->live_) c->OnSceneLoaded();
}

void Engine::placeTree(GameObject* root) {
    struct Mark {
        static void run(GameObject& o) {
            o.placed_ = true;
            for (auto& c : o.children_)
                run(*c);
        }
    };
    Mark::run(*root);
    // A root counts as having active surroundings; a tree placed under an inactive parent stays
    // inactive, and its Awake waits.
    root->refreshActive(root->parent_ ? root->parent_->activeInHierarchy_ : true);
}

// ---------------------------------------------------------------- objects

std::unique_ptr<GameObject> Engine::detach(GameObject* o) {
    // Takes ownership of o out of whichever list holds it: its parent's children, the roots, or
    // limbo_. Returns null when none does. This relies on parent_ agreeing with the owning list,
    // which attach keeps true.
    auto& list = o->parent_ ? o->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == o) {
            // Moved out before the erase, which would otherwise free the object.
            auto self = std::move(*it);
            list.erase(it);
            o->parent_ = nullptr;
            return self;
        }
    for (auto it = limbo_.begin(); it != limbo_.end(); ++it)
        if (it->get() == o) {
            auto self = std::move(*it);
            limbo_.erase(it);
            return self;
        }
    return nullptr;
}

// Appends, so siblings stand in the order they were attached. It runs no lifecycle; placeTree does
// that afterwards.
void Engine::attach(std::unique_ptr<GameObject> o, GameObject* parent) {
    o->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(o));
}

GameObject* Engine::createObject(const std::string& name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(*this, name);
    GameObject* raw = o.get();
    attach(std::move(o), parent);
    placeTree(raw);
    return raw;
}

// The first match in tree order wins among equal names, though the walk still visits the whole
// tree. An object passed to destroy() can still be found until the frame ends; one passed to
// destroyNow() cannot.
GameObject* Engine::find(std::string_view name) const {
    GameObject* hit = nullptr;
    forEachObject([&](GameObject& o) {
        if (!hit && o.activeInHierarchy_ && o.name_ == name) hit = &o;
    });
    return hit;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* hit = nullptr;
    forEachObject([&](GameObject& o) {
        if (!hit && o.activeInHierarchy_ && o.tag_ == tag) hit = &o;
    });
    return hit;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy_ && o.tag_ == tag) out.push_back(&o);
    });
    return out;
}

GameObject* Engine::findPath(std::string_view path, std::string* err) const {
    std::vector<GameObject*> roots;
    for (auto& r : roots_)
        roots.push_back(r.get());
    std::string e;
    GameObject* o = SceneFile::resolvePath(roots, std::string(path), false, e);
    if (!o && err) *err = e;
    return o;
}

size_t Engine::objectCount() const {
    size_t n = 0;
    forEachObject([&](GameObject&) { ++n; });
    return n + limbo_.size();
}

GameObject* Engine::instantiate(const std::string& key, GameObject* parent) {
    return spawn(key, parent, nullptr);
}

GameObject* Engine::instantiateAt(const std::string& key, Vec3 worldPosition, GameObject* parent) {
    return spawn(key, parent, &worldPosition);
}

// Common path of both instantiate forms; a null worldPosition leaves the object at the template's
// own place.
GameObject* Engine::spawn(const std::string& key, GameObject* parent, const Vec3* worldPosition) {
    std::string err;
    const json* doc = assets_->templateData(key, err);
    if (!doc) {
        error("template " + key + " not instantiated: " + err);
        return nullptr;
    }
    auto built = SceneFile::build(*this, *doc, "template " + key, true);
    if (!built.ok()) {
        for (auto& e : built.errors)
            error(e);
        return nullptr;
    }
    GameObject* o = built.roots.front().get();
    attach(std::move(built.roots.front()), parent);
    // After attaching, since a world position depends on the parent, and before placeTree, so
    // Awake sees the final place.
    if (worldPosition) o->setWorldPosition(*worldPosition);
    const Vec3 w = o->worldPosition();
    // Traced before placeTree, so the spawn line precedes anything Awake writes.
    trace("spawn", key + " " + o->path() + " " + formatNumber(w.x) + " " + formatNumber(w.y));
    placeTree(o);
    return o;
}

// Only marks and queues the object, which keeps running until freeDestroyed. The mark makes
// repeated calls harmless.
void Engine::destroy(GameObject* o) {
    if (!o || o->destroyed_) return;
    o->destroyed_ = true;
    toDestroy_.push_back(o);
}

void Engine::destroyNow(GameObject* o) {
    if (!o || o->destroyed_) return;
    // Traced while still attached, as the path is made from the parents.
    trace("destroy", o->path());
    o->destroyed_ = true;
    auto self = detach(o);
    if (!self) return;
    std::erase(kept_, o);
    GameObject* raw = self.get();
    // Limbo owns the object before it is deactivated, so it stays alive through the callbacks and
    // the rest of the frame.
    limbo_.push_back(std::move(self));
    raw->refreshActive(false);
}

void Engine::freeDestroyed() {
    // Freeing a parent frees its children; hold handles so none is freed twice.
    std::vector<Ref<GameObject>> pending(toDestroy_.begin(), toDestroy_.end());
    // Emptied before any callback runs: a destroy() made from OnDestroy is queued for the next
    // pass.
    toDestroy_.clear();
    for (auto& ref : pending) {
        GameObject* o = ref.get();
        if (!o) continue;
        // Climbs from o to see whether it lies in a detached tree. After destroy(child) and then
        // destroyNow(parent), the child is skipped here and goes with its parent.
        const bool inLimbo = std::any_of(limbo_.begin(), limbo_.end(), [o](auto& l) {
            for (GameObject* p = o; p; p = p->parent_)
                if (p == l.get()) return true;
            return false;
        });
        if (inLimbo) continue; // freed with its detached tree below
        trace("destroy", o->path());
        std::erase(kept_, o);
        freeObject(detach(o), false);
    }
    // Moved aside so that a destroyNow() from a callback adds to a fresh list, not to the one
    // being walked.
    auto limbo = std::move(limbo_);
    limbo_.clear();
    for (auto& o : limbo)
        freeObject(std::move(o), false);
}

void Engine::freeObject(std::unique_ptr<GameObject> o, bool) {
    if (!o) return;
    // The whole tree is disabled first, then OnDestroy runs parent before children, and memory
    // goes last. Components can therefore still reach each other during OnDestroy.
    o->refreshActive(false);
    struct Down {
        static void run(Engine& e, GameObject& g) {
            for (size_t i = 0; i < g.components_.size(); ++i) {
                g.components_[i]->OnDestroy();
                // After OnDestroy, so calls or sequences which that callback itself scheduled are
                // dropped too.
                e.forgetScheduled(g.components_[i].get());
            }
            for (size_t i = 0; i < g.children_.size(); ++i)
                run(e, *g.children_[i]);
        }
    };
    Down::run(*this, *o);
    o.reset();
}

// ---------------------------------------------------------------- calls by name

bool Engine::call(Component& c, const std::string& op, const Arg& arg) {
    const OpInfo* info = c.type().op(op);
    if (!info) {
        error(c.type().name + " on '" + c.gameObject().path() + "' has no operation " + op);
        return false;
    }
    if (!argFits(arg, info->arg)) {
        error(c.type().name + "." + op + " takes " + argKindName(info->arg) + ", got " + describeArg(arg));
        return false;
    }
    info->call(c, arg);
    return true;
}

bool Engine::sendMessage(GameObject* o, const std::string& op, const Arg& arg) {
    if (!o) {
        error("message " + op + " sent to no object");
        return false;
    }
    // Receivers are gathered before any is called, and held by handle, since an operation may
    // change the object's components.
    std::vector<Ref<Component>> receivers;
    for (auto& c : o->components_)
        if (c->type().op(op)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        error("message " + op + " has no receiver on '" + o->path() + "'");
        return false;
    }
    for (auto& r : receivers)
        if (Component* c = r.get()) call(*c, op, arg);
    // True means a receiver was found; an argument refused by call() shows only as an error line.
    return true;
}

// ---------------------------------------------------------------- scheduler

void Engine::invoke(Component* owner, const std::string& op, double seconds) {
    if (!owner) return;
    // Checked now, so a wrong name is reported when the call is requested and not when it falls
    // due.
    if (!owner->type().op(op)) {
        error(owner->type().name + " has no operation " + op + " to call later");
        return;
    }
    calls_.push_back({Ref<Component>(owner), owner, op, time_ + seconds, callOrder_++});
}

// An empty op matches every delayed call of the owner.
void Engine::cancelInvoke(Component* owner, const std::string& op) {
    std::erase_if(calls_,
                  [&](const DelayedCall& c) { return c.ownerKey == owner && (op.empty() || c.op == op); });
}

bool Engine::isInvoking(const Component* owner, const std::string& op) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return c.ownerKey == owner && (op.empty() || c.op == op);
    });
}

void Engine::runDelayedCalls() {
    // Due calls are copied out and removed before any runs, so an operation may freely schedule
    // again. One that invokes itself with 0 seconds runs next frame, not in an endless loop here.
    std::vector<DelayedCall> due;
    for (auto& c : calls_)
        if (c.due <= time_ + kEps) due.push_back(c);
    if (due.empty()) return;
    std::erase_if(calls_, [&](const DelayedCall& c) { return c.due <= time_ + kEps; });
    // Due 1.0 with order 7 runs before due 1.5 with order 3; at equal times the lower order, made
    // earlier, goes first.
    std::sort(due.begin(), due.end(),
              [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& c : due)
        if (Component* owner = c.owner.get()) call(*owner, c.op);
}

void Engine::startSequence(Component* owner, Sequence s) {
    auto h = s.release();
    if (!h || !owner) {
        // release() handed over the coroutine frame, so without an owner it must be destroyed here
        // or it would leak.
        if (h) h.destroy();
        return;
    }
    h.promise().wakeAt = time_;
    // Listed before it first runs, so a stopSequences() made in that first stretch finds it.
    sequences_.push_back({Ref<Component>(owner), owner, h});
    h.resume(); // runs to its first wait now
}

void Engine::stopSequences(Component* owner) {
    // Only marked, because a sequence may stop its own owner's sequences, and destroying a
    // coroutine while it runs is undefined. runSequences removes it later.
    for (auto& s : sequences_)
        if (s.ownerKey == owner) s.stopped = true;
}

void Engine::setSequenceWake(Sequence::Handle h, double seconds) {
    // A wait of 0 resumes in the next frame, not in this one.
    h.promise().wakeAt = seconds > 0 ? time_ + seconds : time_ + dt_ * 0.5;
}

void Engine::runSequences() {
    // The count is fixed up front: sequences started during the loop have already run to their
    // first wait. Indexes and a copied handle are used because a new sequence may make the vector
    // reallocate.
    const size_t n = sequences_.size();
    for (size_t i = 0; i < n; ++i) {
        auto h = sequences_[i].handle;
        if (sequences_[i].stopped || !sequences_[i].owner.get() || h.done()) continue;
        if (h.promise().wakeAt <= time_ + kEps) h.resume();
    }
    // Finished and stopped sequences go now that none is running.
    std::vector<Sequence::Handle> ended;
    // Entries leave the list before their frames are destroyed, since destroying a frame runs the
    // destructors of its locals.
    std::erase_if(sequences_, [&](RunningSequence& s) {
        const bool end = s.stopped || !s.owner.get() || s.handle.done();
        if (end) ended.push_back(s.handle);
        return end;
    });
    for (auto h : ended)
        h.destroy();
}

// Matches by the raw ownerKey address, so it must run before the component is freed; a later
// component could be given the same address.
void Engine::forgetScheduled(const Component* c) {
    std::erase_if(calls_, [c](const DelayedCall& d) { return d.ownerKey == c; });
    std::vector<Sequence::Handle> ended;
    std::erase_if(sequences_, [&](RunningSequence& s) {
        if (s.ownerKey != c) return false;
        ended.push_back(s.handle);
        return true;
    });
    for (auto h : ended)
        h.destroy();
}

// ---------------------------------------------------------------- trace

void Engine::trace(const std::string& kind, const std::string& text) {
    trace_.emit(time_, kind, text);
}
void Engine::log(const std::string& text) {
    trace("log", text);
}
void Engine::error(const std::string& text) {
    trace("error", text);
}

void Wait::await_suspend(Sequence::Handle h) const {
    // Runs when a sequence awaits a Wait. It only records the wake time; runSequences does the
    // resuming.
    Engine::current().setSequenceWake(h, seconds);
}

} // namespace engine
