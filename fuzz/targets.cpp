/*
 * Runs arbitrary bytes through the engine's file loaders and its command protocol. The file
 * targets write their input under a fixed name in a scratch folder and then load it by the
 * ordinary route, while driverLines passes its text straight to the driver. The type registry and
 * the folder last for the whole process; targets that need an engine build a new one for each
 * input, so engine state does not carry over.
 */
#include "targets.h"

#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene_file.h"
#include "game_types.h"
#include "platform/build_settings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// One scratch folder per process, for loaders that read files.
const fs::path& scratch() {
    // Made once, on first use. The process id keeps parallel fuzzers out of each other's files,
    // and the subfolders must exist before writeFile, which creates none.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("kubiko-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d / "scenes");
        fs::create_directories(d / "templates" / "Prefabs");
        return d;
    }();
    return dir;
}

void writeFile(const fs::path& p, const uint8_t* data, size_t size) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a loader opens it.
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

engine::Registry& registry() {
    static engine::Registry r = [] {
        engine::Registry reg;
        registerAllTypes(reg);
        return reg;
    }();
    return r;
}

// A fresh engine on the scratch folder, with a driver, for one input.
engine::EngineOptions options() {
    engine::EngineOptions o;
    o.assetRoot = scratch().string();
    return o;
}

// The driver works on the engine, so it is declared second and destroyed first.
struct Session {
    engine::Engine engine{registry(), options()};
    engine::Driver driver{engine};
};

} // namespace

int sceneFile(const uint8_t* data, size_t size) {
    writeFile(scratch() / "scenes" / "Fuzz.json", data, size);
    Session s;
    s.driver.run("load Fuzz");
    s.driver.run("frames 3");
    s.driver.run("tapat 0 0");
    return 0;
}

int templateFile(const uint8_t* data, size_t size) {
    writeFile(scratch() / "templates" / "Prefabs" / "Fuzz.json", data, size);
    Session s;
    s.engine.instantiate("Prefabs/Fuzz");
    s.engine.instantiateAt("Prefabs/Fuzz", {10, 10, 0});
    s.driver.run("frames 3");
    return 0;
}

int manifestFile(const uint8_t* data, size_t size) {
    writeFile(scratch() / "manifest.json", data, size);
    {
        // The inner scope ends the session before its manifest is removed. The file must not stay,
        // since this folder is the asset root of every Session.
        Session s;
        for (auto& [key, info] : s.engine.assets().all()) {
            s.engine.assets().clipLength(key);
            std::string err;
            if (info.kind == "template") s.engine.assets().templateData(key, err);
        }
    }
    fs::remove(scratch() / "manifest.json");
    return 0;
}

int prefsFile(const uint8_t* data, size_t size) {
    const fs::path file = scratch() / "prefs.json";
    writeFile(file, data, size);
    engine::Prefs p(file.string(), [](const std::string&) {});
    p.has("reviewed");
    p.get("reviewed");
    return 0;
}

int settingsFile(const uint8_t* data, size_t size) {
    const fs::path file = scratch() / "settings-fuzz.json";
    writeFile(file, data, size);
    Session s;
    platform::readBuildSettings(s.engine, file.string());
    return 0;
}

int driverLines(const uint8_t* data, size_t size) {
    Session s;
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    int lines = 0;
    // "a\nb" runs "a", then "b", and stops with start at 4, past the size of 3. Using <= means
    // empty input still runs one empty line. The cap of 64 lines bounds the time spent on one
    // input.
    while (start <= text.size() && lines++ < 64) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        s.driver.run(text.substr(start, end - start));
        if (s.driver.done()) break;
        start = end + 1;
    }
    return 0;
}

// An unknown name gives a null pointer, so the name set at build time must match one of these.
Target byName(const std::string& name) {
    if (name == "scene") return sceneFile;
    if (name == "template") return templateFile;
    if (name == "manifest") return manifestFile;
    if (name == "prefs") return prefsFile;
    if (name == "driver") return driverLines;
    if (name == "settings") return settingsFile;
    return nullptr;
}

} // namespace fuzz
