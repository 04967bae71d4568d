#pragma once
// What the game tests of every world share: a run on the built assets with a
// scene loaded, trace lookups and timings, and the moves a child makes.
#include "driver_steps.h"

#include <cmath>
#include <map>
#include <set>

namespace game_test {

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

// Where the first line that contains `needle` stands in `lines`, or -1: for the order of
// what one move set off.
inline long indexOf(const std::vector<std::string>& lines, const std::string& needle) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(needle) != std::string::npos) return long(i);
    return -1;
}

// The four answer buttons of the number games that show them in a row.
inline const char* const kAnswerButtons[] = {"UI Root/Answers/Answer_1", "UI Root/Answers/Answer_2",
                                             "UI Root/Answers/Answer_3", "UI Root/Answers/Answer_4"};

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

// Where an object stands on the screen, taken before a move that may take it away.
inline engine::Vec3 standsAt(Game& g, const std::string& path) {
    engine::GameObject* o = g.h.engine->findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->worldPosition() : engine::Vec3{};
}

// Where an object stands in its parent; far off, and a failure, when there is none.
inline engine::Vec3 localAt(Game& g, const std::string& path) {
    engine::GameObject* o = g.h.engine->findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->localPosition : engine::Vec3{1e9f, 1e9f, 1e9f};
}

inline bool exists(Game& g, const std::string& path) {
    return g.h.engine->findPath(path) != nullptr;
}

inline std::string touchXY(engine::Vec3 p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

// Taps on the spot where an object stands: the first one takes it, the others
// land where it was, on it still or on what is left there.
inline void tapThere(Game& g, const std::string& path, int times) {
    const engine::Vec3 spot = standsAt(g, path);
    for (int i = 0; i < times; ++i)
        g.ok("tapat " + touchXY(spot));
}

// A piece dropped on its place, then picked up from wherever it ended, carried
// back to where it started and onto its place again, `again` times.
inline void placeAndPutBack(Game& g, const std::string& piece, const std::string& place, int again) {
    const engine::Vec3 start = standsAt(g, piece), onto = standsAt(g, place);
    g.ok(drag(piece, place));
    for (int i = 0; i < again; ++i) {
        engine::GameObject* left = g.h.engine->findPath(piece);
        g.ok("press " + touchXY(left ? left->worldPosition() : onto));
        for (engine::Vec3 p : {start, onto})
            for (int step = 0; step < 3; ++step)
                g.ok("move " + touchXY(p));
        g.ok("release");
    }
}

} // namespace game_test
