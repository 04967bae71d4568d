/*
 * Writes lifecycle callbacks and operations such as Say and Take as lines in one journal, so a
 * test can check what ran and in which order. A scene file creates the component by its registered
 * type name and fills the described fields; the engine then calls the callbacks, and bindings,
 * commands or timers call the operations. The timed steps write to the engine log rather than the
 * journal, and Ping writes to both.
 */
#pragma once
// A component that writes down everything that happens to it.
#include "engine/engine.h"
#include "engine/registry.h"

#include <string>
#include <vector>

namespace testing_support {

// An inline function has one static for the whole program, so probes of every engine append here
// and entries outlast the engine that caused them.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public engine::Component {
  public:
    // Scene files and commands use these strings, so renaming one breaks them. logUpdates is not
    // listed and has to be set from C++.
    static void describe(engine::Describe<Probe>& d) {
        d.field("label", &Probe::label)
            .field("target", &Probe::target)
            .field("peer", &Probe::peer)
            .field("number", &Probe::number)
            .field("ratio", &Probe::ratio)
            .field("flag", &Probe::flag)
            .field("list", &Probe::list)
            .field("where", &Probe::where)
            .field("updates", &Probe::updates)
            .op("Ping", &Probe::Ping)
            .op("Say", &Probe::Say)
            .op("Count", &Probe::Count)
            .op("Take", &Probe::Take)
            .op("Later", &Probe::Later)
            .op("Steps", &Probe::Steps)
            .op("KillTarget", &Probe::KillTarget)
            .op("KillTargetNow", &Probe::KillTargetNow)
            .op("Touches", &Probe::Touches);
    }
    std::string label;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> peer;
    int number = 0;
    float ratio = 0;
    bool flag = false;
    std::vector<std::string> list;
    engine::Vec3 where{};
    int updates = 0;
    bool logUpdates = false;

    void note(const std::string& what) { journal().push_back(label + " " + what); }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) note("Update");
    }
    void OnDisable() override { note("OnDisable"); }
    void OnSceneLoaded() override { note("OnSceneLoaded"); }
    void OnDestroy() override { note("OnDestroy"); }

    void Ping() {
        note("Ping");
        engine().log(label + " ping");
    }
    void Say(std::string s) { note("Say " + s); }
    void Count(int n) { note("Count " + std::to_string(n)); }
    void Take(engine::GameObject* o) { note(std::string("Take ") + (o ? o->path() : "null")); }
    // Pings itself after 0.5 s and 2.8 s.
    void Later() {
        invoke("Ping", 0.5);
        invoke("Ping", 2.8);
    }
    void Steps() { engine().startSequence(this, stepSequence()); }
    void Touches() { note("touches " + std::to_string(engine().input().touchCount())); }
    void KillTarget() { engine().destroy(target.get()); }
    void KillTargetNow() { engine().destroyNow(target.get()); }

  private:
    // The coroutine reads label through this, so the probe must still exist at each resume. The
    // waits add up: step 2 comes 1.0 s after step 1, step 3 at 1.25 s.
    engine::Sequence stepSequence() {
        engine().log(label + " step 1");
        co_await engine::wait(1.0);
        engine().log(label + " step 2");
        co_await engine::wait(0.25);
        engine().log(label + " step 3");
    }
};

inline void registerProbe(engine::Registry& r) {
    r.add<Probe>("Probe");
}

} // namespace testing_support
