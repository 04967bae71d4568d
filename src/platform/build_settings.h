#pragma once
// Build settings: fixed per build, read once when the app starts from the
// engine's config file (--config FILE) or else <assets>/settings.json. A missing
// or faulty value keeps its default and gives one error line naming it.
#include "engine/engine.h"

#include <string>
#include <vector>

namespace platform {

// One value for each store: "google" selects the Google Play value, any other platform the Amazon one.
struct PerStore {
    std::string google, amazon;
    const std::string& forPlatform(const std::string& platform) const {
        return platform == "google" ? google : amazon;
    }
};

struct OtherApp {
    std::string name;
    std::string picture; // asset key of its icon
    PerStore package;
};

struct BuildSettings {
    std::string store = "google";
    bool parentGate = true;
    std::string productName = "Kubiko";
    std::string version = "1.31";
    PerStore package;
    PerStore adUnit;
    std::string supportAddress;
    std::vector<OtherApp> otherApps;
    std::string source; // the file read, empty when none was
};

// Reads the settings from a file; faults go to the engine's error log.
BuildSettings readBuildSettings(engine::Engine& e, const std::string& file);
// The running engine's settings, read on first use.
const BuildSettings& buildSettings();
// Forgets what was read (each engine start reads afresh).
void resetBuildSettings();

// Package identifiers end up inside store links: letters, digits, '.' and '_' only.
bool validPackage(const std::string& id);

} // namespace platform
