#pragma once
// Test harness: an engine on a temporary asset folder, driven like the headless app.
#include "engine/assets.h"
#include "engine/backend/backend.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/types.h"
#include "engine/ui/pointer.h"
#include "game_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

// A fresh folder that is removed when the test ends.
class TempDir {
  public:
    TempDir() {
        static int n = 0;
        path_ = fs::temp_directory_path() /
                ("kubiko-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string file(const std::string& rel) const { return (path_ / rel).string(); }
    void write(const std::string& rel, const std::string& text) const {
        fs::create_directories((path_ / rel).parent_path());
        std::ofstream(path_ / rel, std::ios::binary) << text;
    }

  private:
    fs::path path_;
};

// Types that exist only in tests register here.
using ExtraTypes = std::function<void(engine::Registry&)>;

class Harness {
  public:
    explicit Harness(ExtraTypes extra = {}, std::string assetRoot = {}, engine::EngineOptions opts = {}) {
        engine::registerEngineTypes(registry);
        registerGameTypes(registry);
        if (extra) extra(registry);
        registry.finalize();
        opts.assetRoot = assetRoot.empty() ? dir.path().string() : assetRoot;
        options = opts;
    }
    ~Harness() { stop(); }
    // Starts the engine as the app does: the first scene of the build list at time 0.
    engine::Engine& start(bool loadFirst = true) {
        stop();
        engine = std::make_unique<engine::Engine>(registry, options, backend ? backend() : nullptr);
        driver = std::make_unique<engine::Driver>(*engine);
        engine->traceLog().addSink([this](const std::string& line) {
            if (line.find("] error ") != std::string::npos) errorLines_.push_back(line);
        });
        if (loadFirst && !engine->buildList().empty()) engine->loadScene(0);
        engine->applyPendingLoad();
        return *engine;
    }
    // A game of one scene: `json` as scene "S", the only one built, started with its first frame run.
    engine::Engine& startWith(const std::string& json) {
        scene("S", json);
        buildList({"S"});
        start();
        ok("frames 1");
        return *engine;
    }
    void stop() {
        if (engine && failOnErrors_) checkErrors();
        driver.reset();
        engine.reset();
        errorLines_.clear();
    }

    // Game tests: an error line of the trace fails the test unless the test
    // declared it, by a part of its text, as one it provokes on purpose.
    void failOnUndeclaredErrors() { failOnErrors_ = true; }
    void expectError(std::string part) { declaredErrors_.push_back(std::move(part)); }
    void scene(const std::string& name, const std::string& json) {
        dir.write("scenes/" + name + ".json", json);
    }
    void templ(const std::string& key, const std::string& json) {
        dir.write("templates/" + key + ".json", json);
    }
    void buildList(const std::vector<std::string>& names) {
        std::string s = "[";
        for (size_t i = 0; i < names.size(); ++i)
            s += (i ? ", \"" : "\"") + names[i] + "\"";
        dir.write("scenes/build.json", s + "]");
    }
    // Runs one driver command; returns its whole answer.
    std::vector<std::string> run(const std::string& cmd) { return driver->run(cmd); }
    // Runs a command that must answer ok; returns the lines before "ok".
    std::vector<std::string> ok(const std::string& cmd) {
        auto out = driver->run(cmd);
        EXPECT_FALSE(out.empty());
        if (!out.empty()) {
            EXPECT_EQ(out.back(), "ok") << "command: " << cmd;
            out.pop_back();
        }
        return out;
    }
    // The single '=' value of a command.
    std::string value(const std::string& cmd) {
        for (auto& l : ok(cmd))
            if (l.rfind("= ", 0) == 0) return l.substr(2);
        ADD_FAILURE() << "no value from: " << cmd;
        return "";
    }

    TempDir dir;
    engine::Registry registry;
    engine::EngineOptions options;
    std::function<std::unique_ptr<engine::Backend>()> backend; // unset: the headless one
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Driver> driver;

  private:
    void checkErrors() {
        for (auto& l : errorLines_) {
            bool declared = false;
            for (auto& part : declaredErrors_)
                declared = declared || l.find(part) != std::string::npos;
            if (!declared) ADD_FAILURE() << "undeclared error line: " << l;
        }
        // Lines from before the harness listened (the first load) count too.
        const long early = engine->traceLog().errorCount() - long(errorLines_.size());
        if (early > 0 && declaredErrors_.empty())
            ADD_FAILURE() << early << " undeclared error line(s) at start-up";
    }

    bool failOnErrors_ = false;
    std::vector<std::string> declaredErrors_, errorLines_;
};

// Lines of `lines` that contain `needle`.
inline std::vector<std::string> grep(const std::vector<std::string>& lines, const std::string& needle) {
    std::vector<std::string> out;
    for (auto& l : lines)
        if (l.find(needle) != std::string::npos) out.push_back(l);
    return out;
}

} // namespace testing_support
