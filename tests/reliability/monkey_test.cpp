// A child presses everything: random taps, drags, Back presses and waits on every
// scene of the build list and every template, over seeded random, on the real
// assets. Nothing crashes and no error line appears. KUBIKO_MONKEY_ACTIONS sets
// the actions per scene (a few hundred by default; thousands on demand).
#include "engine/scene_file.h"
#include "engine/ui/widget.h"
#include "support.h"

#include <cstdlib>
#include <functional>
#include <set>

using namespace testing_support;

namespace {

int actionsPerScene() {
    const char* v = std::getenv("KUBIKO_MONKEY_ACTIONS");
    return v ? std::max(1, std::atoi(v)) : 300;
}

struct Monkey {
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    engine::Random dice;
    int sink = 0;
    std::vector<std::string> errors;

    explicit Monkey(uint64_t seed) : dice(seed) {}

    void boot() {
        h.options.seed = dice.next();
        h.options.prefsFile = h.dir.file("prefs.json");
        h.start();
        h.engine->traceLog().addSink([this](const std::string& l) {
            if (l.find("] error ") != std::string::npos && errors.size() < 20) errors.push_back(l);
        });
    }
    engine::Vec2 randomPoint() {
        const float w = h.engine->camera().canvasWidth() / 2;
        return {dice.range(-w, w), dice.range(-540.f, 540.f)};
    }
    // The middle of a random thing that catches touches, or a random point.
    engine::Vec2 randomTarget() {
        std::vector<engine::Vec2> targets;
        h.engine->forEachObject([&](engine::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            if (auto* w = o.getComponent<engine::Widget>(); w && w->catchTouches) {
                const auto p = o.worldPosition();
                targets.push_back({p.x, p.y});
            }
        });
        if (targets.empty() || dice.range(0, 4) == 0) return randomPoint();
        return targets[size_t(dice.range(0, int(targets.size())))];
    }
    std::string at(engine::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

    void play(const std::string scene, int actions) { // a copy: a reboot replaces the engine that named it
        for (int i = 0; i < actions; ++i) {
            if (h.engine->quitRequested()) {
                boot();
                h.run("load " + scene);
            }
            const int roll = dice.range(0, 100);
            if (roll < 45) {
                h.run("tapat " + at(randomTarget()));
            } else if (roll < 70) {
                const auto from = randomTarget(), to = dice.range(0, 2) ? randomTarget() : randomPoint();
                h.run("press " + at(from));
                const int steps = dice.range(1, 12);
                for (int s = 1; s <= steps; ++s)
                    h.run("move " +
                          at({from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps}));
                h.run("release");
            } else if (roll < 74) {
                h.run("key back");
                if (dice.range(0, 3) > 0) h.run("load " + scene);
            } else if (roll < 77) {
                h.run("load " + scene); // a load in the middle of whatever runs
            } else {
                h.run("frames " + std::to_string(dice.range(1, 120)));
            }
        }
        h.run("wait 8"); // let pending completions and loads play out
    }
};

std::vector<std::string> builtList(const char* kind) {
    std::vector<std::string> out;
    std::string err;
    auto m = engine::SceneFile::parseFile(std::string(KUBIKO_BUILT_ASSETS) + "/manifest.json", err);
    if (!m.is_object()) return out;
    if (std::string(kind) == "scene") {
        auto b = engine::SceneFile::parseFile(std::string(KUBIKO_BUILT_ASSETS) + "/scenes/build.json", err);
        if (b.is_array())
            for (auto& s : b)
                out.push_back(s.get<std::string>());
        const engine::json listed = m.value("scenes", engine::json::object());
        for (auto& [name, f] : listed.items())
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    } else {
        const engine::json assets = m.value("assets", engine::json::object());
        for (auto& [key, a] : assets.items())
            if (a.is_object() && a.value("kind", "") == "template") out.push_back(key);
    }
    return out;
}

TEST(Monkey, EveryBuiltSceneTakesRandomPlayWithoutAnError) {
    const auto scenes = builtList("scene");
    ASSERT_FALSE(scenes.empty()) << "no built scenes in " << KUBIKO_BUILT_ASSETS;
    uint64_t seed = 1;
    for (const auto& scene : scenes) {
        std::string err;
        if (engine::SceneFile::parseFile(std::string(KUBIKO_BUILT_ASSETS) + "/scenes/" + scene + ".json", err)
                .is_null())
            continue; // named by the build list but not made yet; the scene checker reports those
        SCOPED_TRACE(scene);
        Monkey m(seed++);
        m.boot();
        m.h.run("wait 1.5"); // through start-up, so the app controller is there
        m.h.run("load " + scene);
        m.play(scene, actionsPerScene());
        EXPECT_TRUE(m.errors.empty()) << m.errors.front();
    }
}

// The templates that scene files instance, as parts of their scenes.
std::set<std::string> scenePartTemplates() {
    std::set<std::string> parts;
    std::function<void(const engine::json&)> walk = [&](const engine::json& j) {
        if (j.is_object())
            if (auto t = j.find("template"); t != j.end() && t->is_string())
                parts.insert(t->get<std::string>());
        if (j.is_structured())
            for (auto& v : j)
                walk(v);
    };
    std::string err;
    for (const char* kind : {"scene", "template"})
        for (const auto& name : builtList(kind))
            walk(engine::SceneFile::parseFile(
                std::string(KUBIKO_BUILT_ASSETS) +
                    (std::string(kind) == "scene" ? "/scenes/" : "/templates/") + name + ".json",
                err));
    return parts;
}

// Templates that the code spawns, on their own in the menu. Scene parts wait for
// references their scene fills in; the scene monkey plays them in place.
TEST(Monkey, EveryTemplateTakesRandomPlayWithoutAnError) {
    const auto parts = scenePartTemplates();
    EXPECT_TRUE(parts.count("Scene/LevelLoader"));
    for (const auto& key : builtList("template")) {
        if (parts.count(key)) continue;
        SCOPED_TRACE(key);
        Monkey m(std::hash<std::string>{}(key));
        m.boot();
        m.h.run("wait 1.5");
        auto& e = *m.h.engine;
        engine::GameObject* root = e.find("UI Root");
        e.instantiate(key, root);
        m.play(e.sceneName(), actionsPerScene() / 4);
        EXPECT_TRUE(m.errors.empty()) << m.errors.front();
    }
}

} // namespace
