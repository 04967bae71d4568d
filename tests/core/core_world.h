#pragma once
// The core's own scenes and templates on a temporary asset folder, with the
// built manifest (so asset keys resolve) and stubs for the scenes other parts
// of the game provide: the sixteen game scenes, "ParentGate", "Review" and the
// review popup. Each stub game has "UI Root" with a character tagged "Player",
// a "_LevelLoader" and a "GameController" object; a test plays it by calling
// the app controller's feedback through the driver.
#include "core/LevelLoader.h"
#include "core/MyLumenSingleton.h"
#include "core/catalogue.h"
#include "support.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace core_testing {

using namespace testing_support;
namespace fs = std::filesystem;

inline std::string stubGame(const std::string& name) {
    return R"({"objects": [
        {"name": "UI Root", "children": [
            {"name": "Hero", "tag": "Player", "components": [{"type": "Sprite", "picture": "Games/Characters/virur"}]},
            {"name": "Friend", "tag": "Player", "components": [{"type": "Sprite", "picture": "Games/Characters/zozez"}]}]},
        {"name": "_LevelLoader", "components": [{"type": "LevelLoader"}]},
        {"name": "_GameController", "tag": "GameController", "components": [{"type": "Note", "text": "stub )" +
           name + R"("}]}]})";
}

inline const char* kStubPlain = R"({"objects": [{"name": "UI Root"},
    {"name": "_LevelLoader", "components": [{"type": "LevelLoader"}]}]})";

// The seconds stamp of a trace line "[T] kind text".
inline double stamp(const std::string& line) {
    return std::atof(line.c_str() + 1);
}

struct CoreWorld {
    Harness h;
    std::vector<std::string> events; // every trace event since start()
    int sink = 0;

    explicit CoreWorld(bool withStubGames = true) {
        const fs::path src = KUBIKO_BUILT_ASSETS; // the scenes as built: the menus carry their tiles
        for (const char* sub : {"scenes", "templates"})
            for (auto& f : fs::recursive_directory_iterator(src / sub))
                if (f.is_regular_file()) {
                    const fs::path to = h.dir.path() / sub / fs::relative(f.path(), src / sub);
                    fs::create_directories(to.parent_path());
                    fs::copy_file(f.path(), to, fs::copy_options::overwrite_existing);
                }
        fs::copy_file(fs::path(KUBIKO_BUILT_ASSETS) / "manifest.json", h.dir.path() / "manifest.json");
        // Without stubs the world has no game scene at all, as a build before the games landed.
        for (const char* g : catalogue::gameScenes) {
            if (withStubGames)
                h.scene(g, stubGame(g));
            else
                fs::remove(h.dir.path() / "scenes" / (std::string(g) + ".json"));
        }
        h.scene("ParentGate", kStubPlain);
        h.scene("Review", kStubPlain);
        h.templ("Prefabs/Review_Popup", R"({"object": {"name": "Review_Popup"}})");
        h.options.seed = 7;
    }

    // Starts the app as a child would: the start-up scene at time 0. Voice clips get fixed lengths.
    engine::Engine& start() {
        h.start(false);
        events.clear();
        sink = h.engine->traceLog().addSink([this](const std::string& l) { events.push_back(l); });
        auto& e = *h.engine;
        for (auto& [key, info] : e.assets().all())
            if (info.kind == "audio" && key.rfind("Lines/", 0) == 0) e.assets().setClipLength(key, 1.5);
        if (!e.buildList().empty()) e.loadScene(0);
        e.applyPendingLoad();
        return e;
    }
    // Starts and waits until the main menu is there.
    engine::Engine& startInMenu() {
        auto& e = start();
        h.ok("wait 1.1");
        EXPECT_EQ(e.sceneName(), "MainMenu");
        return e;
    }

    MyLumenSingleton& app() { return *MyLumenSingleton::Instance(); }
    std::string scene() { return h.engine->sceneName(); }
    // Runs a driver command that must answer ok, returning its events.
    std::vector<std::string> ok(const std::string& cmd) { return h.ok(cmd); }
    std::vector<std::string> since(size_t from) const { return {events.begin() + long(from), events.end()}; }
    std::vector<std::string> errors() const { return grep(events, "] error "); }
};

} // namespace core_testing
