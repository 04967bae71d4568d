#pragma once
// Shared pieces of the block-game tests: the built assets, trace lookups, timings.
#include "player.h"

#include <cmath>
#include <map>
#include <set>

namespace blocks_test {

using namespace blocks_player;

// One frame of slack either way: a delayed call runs in the first frame at or after it is due.
inline bool near(double a, double b) {
    return std::fabs(a - b) <= 1.0 / 60 + 1e-6;
}

// What the trace says for the app controller's feedback.
inline constexpr const char* kPraise = "audio _App/Voice play Lines/Congrats/";
inline constexpr const char* kMistake = "audio _App/Voice play Lines/TryAgain/";
inline constexpr const char* kChime = "oneshot SoundFx/magic-chime-01";
inline constexpr const char* kDance = "spawn Prefabs/Virur_dance";

// The driver command that drags one object onto another.
inline std::string drag(const std::string& from, const std::string& to) {
    return "drag \"" + from + "\" \"" + to + "\"";
}

inline long count(const std::vector<std::string>& lines, const std::string& needle) {
    return long(testing_support::grep(lines, needle).size());
}

// A run on the built assets, with `scene` loaded under `seed`.
struct Game {
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    Game(const std::string& scene, int seed = 1) {
        h.failOnUndeclaredErrors();
        startIn(h, scene, seed);
    }
    // Runs a command that must answer ok, keeping its lines in the transcript.
    std::vector<std::string> ok(const std::string& cmd) {
        std::vector<std::string> out;
        run(h, cmd, &out);
        return out;
    }
    std::string get(const std::string& path, const std::string& field) {
        auto v = values(h, "get \"" + path + "\" " + field);
        return v.empty() ? "" : v[0];
    }
    float rotationZ(const std::string& path) {
        engine::GameObject* o = h.engine->findPath(path);
        return o ? o->localRotation.z : 0.f;
    }
    double now() { return std::stod(values(h, "time").at(0)); }
    const std::vector<std::string>& log() { return transcript(); }
};

} // namespace blocks_test
