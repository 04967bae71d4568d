#pragma once
// The driver steps every game test and scripted player takes: commands run and
// kept in one transcript, values and texts read off the screen, trace lines found
// by their time, and a run started as the app starts, in a given scene.
#include "core/MyLumenSingleton.h"
#include "engine/value.h"
#include "support.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace game_test {

using testing_support::Harness;

// Every answer line of the commands the player ran, trace events included.
inline std::vector<std::string>& transcript() {
    static std::vector<std::string> lines;
    return lines;
}

// Other hands for the moves (keys in place of touches): given a command, they play it
// and fill its answer, or return false to leave it to the driver.
using Hands = std::function<bool(Harness&, const std::string& cmd, std::vector<std::string>& answer)>;
inline Hands& hands() {
    static Hands h;
    return h;
}

// Runs a command, keeps its answer, and tells whether it answered ok.
inline bool run(Harness& h, const std::string& cmd, std::vector<std::string>* out = nullptr) {
    std::vector<std::string> answer;
    if (!hands() || !hands()(h, cmd, answer)) answer = h.run(cmd);
    auto& t = transcript();
    t.insert(t.end(), answer.begin(), answer.end());
    if (out) *out = answer;
    const bool ok = !answer.empty() && answer.back() == "ok";
    if (!ok)
        ADD_FAILURE() << "player command failed: " << cmd << "\n  -> "
                      << (answer.empty() ? "" : answer.back());
    return ok;
}

// The '=' values of a command.
inline std::vector<std::string> values(Harness& h, const std::string& cmd) {
    std::vector<std::string> answer, out;
    if (!run(h, cmd, &answer)) return out;
    for (auto& l : answer)
        if (l.rfind("= ", 0) == 0) out.push_back(l.substr(2));
    return out;
}

// Whether the engine shows `scene` (a scripted player checks before it plays); a
// failure naming what it shows instead when not.
inline bool onScene(Harness& h, const std::string& scene) {
    auto now = values(h, "scene");
    if (!now.empty() && now[0] == scene) return true;
    ADD_FAILURE() << "the player expected scene " << scene << ", the engine shows "
                  << (now.empty() ? "nothing" : now[0]);
    return false;
}

// A text field as the screen shows it (the driver answers JSON).
inline std::string text(Harness& h, const std::string& path, const std::string& field) {
    auto v = values(h, "get \"" + path + "\" " + field);
    if (v.empty()) return "";
    engine::json j = engine::json::parse(v[0], nullptr, false);
    return j.is_string() ? j.get<std::string>() : v[0];
}

// Whether an object is there and active.
inline bool shown(Harness& h, const std::string& path) {
    auto v = values(h, "get \"" + path + "\" active");
    return !v.empty() && v[0] == "true";
}

inline bool tap(Harness& h, const std::string& path) {
    return run(h, "tap " + path);
}

// What a child reads, as the game's own name for it: the last part of the text key under
// `folder` that shows `shown` in the language spoken ("Rot" under "Text/SprayCast/" is
// "Red"); "" when no key there shows it.
inline std::string nameOfText(Harness& h, const std::string& folder, const std::string& shown) {
    for (const auto& [key, info] : h.engine->assets().all())
        if (info.kind == "text" && key.rfind(folder, 0) == 0 && h.engine->text(key) == shown)
            return key.substr(folder.size());
    return "";
}

// The first number written in a text ("Tap 7 Torches!" -> 7), or -1.
inline int numberIn(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(s[i]))) return std::stoi(s.substr(i));
    return -1;
}

// The time stamp of a trace line "[12.345] kind ...", or -1.
inline double stamp(const std::string& line) {
    if (line.size() < 3 || line[0] != '[') return -1;
    return std::stod(line.substr(1));
}

// The first line at or after `from` that contains `needle`, or "".
inline std::string firstAfter(const std::vector<std::string>& lines, const std::string& needle,
                              double from = 0) {
    for (auto& l : lines)
        if (l.find(needle) != std::string::npos && stamp(l) >= from - 1e-9) return l;
    return "";
}
inline std::string lastOf(const std::vector<std::string>& lines, const std::string& needle) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->find(needle) != std::string::npos) return *it;
    return "";
}

// Fixes every voice line's length (each language's too), so timings do not follow the
// generated audio.
inline void fixLineLengths(Harness& h, double seconds = 1.0) {
    auto& assets = h.engine->assets();
    std::vector<std::string> lines;
    for (auto& [key, info] : assets.all())
        if (info.kind == "audio" && (key.rfind("Lines/", 0) == 0 || key.rfind("Lang/", 0) == 0))
            lines.push_back(key);
    for (auto& key : lines)
        assets.setClipLength(key, seconds);
}

// Starts a run as the app does (start-up scene, then the main menu) with the given seed,
// the transcript afresh.
inline void startSeeded(Harness& h, int seed, double lineSeconds = 1.0) {
    h.start();
    fixLineLengths(h, lineSeconds);
    transcript().clear();
    run(h, "wait 1.1");
    if (!MyLumenSingleton::Instance()) ADD_FAILURE() << "no app controller after the start-up scene";
    run(h, "seed " + std::to_string(seed));
}

// The same, then loads `scene`.
inline void startIn(Harness& h, const std::string& scene, int seed, double lineSeconds = 1.0) {
    startSeeded(h, seed, lineSeconds);
    run(h, "load " + scene);
}

} // namespace game_test
