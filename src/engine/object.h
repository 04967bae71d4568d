#pragma once
// Scene objects, their components, and handles that outlive neither.
//
// A GameObject owns its children and its components; the Engine owns the roots.
// A Ref<T> is the only way to keep hold of an object or component past the
// current frame: it reads as empty once its target has been freed.
#include "math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Component;
struct TypeInfo;

// Shared by an object and the handles to it; expires when the object is freed.
struct LifeToken {};

namespace detail {
void reportEmptyRef(const char* what);
}

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = target->lifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

    // Runs f on the target; through an empty handle writes one error line and does nothing.
    template <class F> void with(F&& f, const char* what = "reference") const {
        if (T* t = get())
            f(*t);
        else
            detail::reportEmptyRef(what);
    }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

// What a renderer draws of a component: nothing, or one of the kinds it knows how to draw.
enum class DrawKind : uint8_t { None, Picture, Label, Particles };

class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Lifecycle; see Engine for when each runs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnSceneLoaded() {}
    virtual void OnDestroy() {}
    // Pictures, labels and particle bursts say which they are, so the draw list needs no casts.
    virtual DrawKind drawKind() const { return DrawKind::None; }

    GameObject& gameObject() const { return *object_; }
    Engine& engine() const;
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }

    template <class T> T* getComponent() const;

    // Delayed calls and timed sequences owned by this component.
    void invoke(const std::string& op, double seconds);
    void cancelInvoke(const std::string& op = {});
    bool isInvoking(const std::string& op = {}) const;

    std::shared_ptr<LifeToken> lifeToken() const { return life_; }

  private:
    friend class GameObject;
    friend class Engine;
    void refreshLive();

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable has run and OnDisable has not
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

class GameObject {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(std::string_view name) const;
    // Moves this object under a new parent (nullptr: a root of the scene).
    void setParent(GameObject* parent, bool keepWorldPosition = false);
    int siblingIndex() const;

    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    Vec3 localRotation{}; // Euler angles in degrees; only z turns a picture

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec3 worldScale() const;
    float worldRotationZ() const;
    // Maps a point given in this object's local space to world space and back.
    Vec3 localToWorld(Vec3 p) const;
    Vec3 worldToLocal(Vec3 p) const;

    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // A component whose registered type, or a base of it, has this name.
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* addComponent();
    Component* addComponent(const TypeInfo& type);

    // Path from the root: names joined by '/', a repeated sibling name as name#2, name#3...
    std::string path() const;
    bool destroyed() const { return destroyed_; }

    std::shared_ptr<LifeToken> lifeToken() const { return life_; }

  private:
    friend class Engine;
    friend class Component;
    void refreshActive(bool parentActive);
    void runLifecycle(); // Awake/OnEnable for components that are now live

    Engine* engine_;
    std::string name_, tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // false until the object is placed in the scene
    bool destroyed_ = false;
    bool placed_ = false; // building is finished; lifecycle may run
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

template <class T> T* Component::getComponent() const {
    return object_->getComponent<T>();
}

} // namespace engine
