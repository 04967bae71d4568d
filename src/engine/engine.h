#pragma once
// The engine: the scene tree, the frame loop, the scheduler, and the services
// (input, camera, random, assets, audio, preferences, outside services).
//
// Order of events
// ---------------
// A scene load asked for during a frame happens at the start of the next frame,
// before anything else in it:
//   1. the new scene's objects are built, then every reference and binding is
//      resolved; a file with any fault is refused as a whole, with an error line
//      per fault, and the old scene stays as it was;
//   2. root by root, every live component of the old scene's trees gets
//      OnDisable, then every component of them OnDestroy, in tree order; their
//      delayed calls and sequences end; the objects are freed;
//   3. "scene NAME" is traced; in tree order each active object's components get
//      Awake then OnEnable (if enabled), object by object;
//   4. every live component of every root, the kept ones first, gets OnSceneLoaded.
// Then each frame, in this order:
//   1. input: the backend's touch state is read and dispatched to the UI
//      (presses, drags, releases, clicks);
//   2. Start: every live component that has not started yet, in tree order;
//      a component created during this step starts in the next frame;
//   3. Update: every live, started component, in tree order;
//   4. delayed calls that are due, by due time then in the order they were made;
//   5. sequences that are due, in the order they were started;
//   6. end of frame: objects destroyed this frame are freed (OnDisable if live,
//      then OnDestroy, then "destroy PATH" for engine destroys);
//   7. the backend presents the frame; the clock moves on by one frame.
// An object instantiated from a template gets Awake and OnEnable at once, Start
// in the next Start step. Awake runs when an object is first active in the
// hierarchy; OnEnable/OnDisable follow the component's enabled switch and the
// object's active state together.
#include "assets.h"
#include "backend/backend.h"
#include "input.h"
#include "object.h"
#include "prefs.h"
#include "random.h"
#include "registry.h"
#include "sequence.h"
#include "trace.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneFile;
class PointerSystem;
class FocusSystem;
class AudioMix;
class AudioSource;

struct EngineOptions {
    std::string assetRoot;  // folder holding manifest.json, scenes/, templates/
    std::string prefsFile;  // empty: preferences live in memory only
    std::string configFile; // build settings that replace the default ones; read by the game
    uint64_t seed = 1;
    double frameRate = 60; // simulated frames per second when the backend has no clock
    // The language to speak: the system locale's, or empty for English. The one kept in the
    // preferences (chosen on the settings page) goes before it, unless languageFixed (--lang).
    std::string language;
    bool languageFixed = false;
};

class Engine {
  public:
    Engine(Registry& registry, EngineOptions options, std::unique_ptr<Backend> backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running; game code reaches services through it.
    static Engine& current();
    static bool running() { return current_ != nullptr; }

    // ---- frames and time
    void step(); // one frame
    double time() const { return time_; }
    double deltaTime() const { return dt_; }
    uint64_t frameCount() const { return frame_; }
    bool quitRequested() const { return quit_; }
    void quit();

    // ---- scenes
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    bool loadPending() const { return pendingLoad_.has_value(); }
    // Runs a pending load now, between frames (start-up uses it at time 0).
    void applyPendingLoad() {
        if (pendingLoad_) performSceneLoad();
    }
    const std::string& sceneName() const { return sceneName_; }
    const std::vector<std::string>& buildList() const { return buildList_; }
    // Replaces the build list read from the assets (tests use stub scenes).
    void setBuildList(std::vector<std::string> list) { buildList_ = std::move(list); }
    void keepAcrossLoads(GameObject* root);

    // ---- objects
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
    // Active objects only, in tree order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Any object, active or not, by its path (see GameObject::path).
    GameObject* findPath(std::string_view path, std::string* err = nullptr) const;
    // Instantiates a template by asset key: at its own place, under a parent, or at a world position.
    GameObject* instantiate(const std::string& key, GameObject* parent = nullptr);
    GameObject* instantiateAt(const std::string& key, Vec3 worldPosition, GameObject* parent = nullptr);
    // Gone at the end of the frame.
    void destroy(GameObject* o);
    // Hidden and detached at once, freed at the end of the frame.
    void destroyNow(GameObject* o);
    template <class T> T* addComponent(GameObject* o) {
        return static_cast<T*>(o->addComponent(registry_.of<T>()));
    }
    // Visits every object (active or not) in tree order.
    template <class F> void forEachObject(F&& f) const {
        for (auto& r : roots_)
            visit(*r, f);
    }
    size_t objectCount() const;
    // For loaders: puts a freshly built object under a parent that is still being built.
    void attachBuilt(std::unique_ptr<GameObject> o, GameObject* parent) { attach(std::move(o), parent); }

    // ---- calls by name
    // Calls op on every component of o that declares it; false when none does.
    bool sendMessage(GameObject* o, const std::string& op, const Arg& arg = {});
    // Calls one operation of one component, checking the argument.
    bool call(Component& c, const std::string& op, const Arg& arg = {});

    // ---- scheduler
    void invoke(Component* owner, const std::string& op, double seconds);
    void cancelInvoke(Component* owner, const std::string& op = {});
    bool isInvoking(const Component* owner, const std::string& op = {}) const;
    void startSequence(Component* owner, Sequence s);
    void stopSequences(Component* owner);
    size_t scheduledCount() const { return calls_.size() + sequences_.size(); }

    // ---- trace and log
    void log(const std::string& text);
    void error(const std::string& text);
    void trace(const std::string& kind, const std::string& text);
    Trace& traceLog() { return trace_; }

    // ---- services
    Registry& registry() { return registry_; }
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    Random& random() { return random_; }
    AssetStore& assets() { return *assets_; }
    Prefs& prefs() { return *prefs_; }
    Backend& backend() { return *backend_; }
    PointerSystem& pointer() { return *pointer_; }
    FocusSystem& focus() { return *focus_; }
    const EngineOptions& options() const { return options_; }
    // The group switches, the awake players and the ducking of this engine's sound.
    AudioMix& audioMix() { return *audioMix_; }
    // The language clips and texts are taken in (a code of engine::language::codes()).
    const std::string& language() const;
    // Speaks `code` from now on; `keep` also writes it to the preferences (the settings page).
    void setLanguage(const std::string& code, bool keep = false);
    // The words under a text key in the language (English where it lacks them).
    std::string text(const std::string& key);
    // The same with a number in it ("{n}", "{word}", "{ONE|OTHER}"; see engine::language::format).
    std::string text(const std::string& key, int n);

    // Sequence waits read the engine's clock through this.
    void setSequenceWake(Sequence::Handle h, double seconds);

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneFile;

    struct DelayedCall {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string op;
        double due;
        uint64_t order;
    };
    struct RunningSequence {
        Ref<Component> owner;
        const Component* ownerKey;
        Sequence::Handle handle;
        bool stopped = false;
    };

    template <class F> static void visit(GameObject& o, F& f) {
        f(o);
        for (size_t i = 0; i < o.children_.size(); ++i)
            visit(*o.children_[i], f);
    }
    GameObject* spawn(const std::string& key, GameObject* parent, const Vec3* worldPosition);
    void performSceneLoad();
    void startLanguage();
    static constexpr const char* kLanguagePref = "language"; // its place in language::codes()
    void placeTree(GameObject* root);                        // building done: run lifecycle of the new tree
    void runStarts();
    void runUpdates();
    void runDelayedCalls();
    void runSequences();
    void freeDestroyed();
    void freeObject(std::unique_ptr<GameObject> o, bool traceIt);
    void forgetScheduled(const Component* c);
    std::unique_ptr<GameObject> detach(GameObject* o);
    void attach(std::unique_ptr<GameObject> o, GameObject* parent);
    void collectLive(std::vector<Component*>& out) const;

    static Engine* current_;
    Registry& registry_;
    EngineOptions options_;
    Trace trace_;
    Input input_;
    Camera camera_;
    Random random_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<PointerSystem> pointer_;
    std::unique_ptr<FocusSystem> focus_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> kept_;
    std::vector<GameObject*> toDestroy_;             // engine destroy, freed at end of frame
    std::vector<std::unique_ptr<GameObject>> limbo_; // detached by destroyNow
    std::string sceneName_;
    std::vector<std::string> buildList_;
    std::optional<std::string> pendingLoad_;

    std::vector<DelayedCall> calls_;
    std::vector<RunningSequence> sequences_;
    uint64_t callOrder_ = 0;

    double time_ = 0, dt_ = 1.0 / 60;
    uint64_t frame_ = 0;
    bool quit_ = false;
    std::unique_ptr<AudioMix> audioMix_;
    bool inFrame_ = false;
};

} // namespace engine
