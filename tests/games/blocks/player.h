#pragma once
// A scripted player for the block games of the play cycle. It finishes a scene
// the way a child would: it reads what the screen shows (the instruction text,
// the pieces and their pictures, through the driver's find and get) and plays
// only through real taps. It stops after the move that reaches the target; the
// caller waits for the dance, the completion and the next scene.
//
//   blocks_player::startIn(h, "Torches", 3);   // app controller, then the scene
//   ASSERT_TRUE(blocks_player::playScene(h, "Torches"));
#include "core/MyLumenSingleton.h"
#include "engine/value.h"
#include "support.h"

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace blocks_player {

using testing_support::Harness;

// Every answer line of the commands the player ran, trace events included.
inline std::vector<std::string>& transcript() {
    static std::vector<std::string> lines;
    return lines;
}

// Runs a command, keeps its answer, and tells whether it answered ok.
inline bool run(Harness& h, const std::string& cmd, std::vector<std::string>* out = nullptr) {
    auto answer = h.run(cmd);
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

// A text field as the screen shows it (the driver answers JSON).
inline std::string text(Harness& h, const std::string& path, const std::string& field) {
    auto v = values(h, "get \"" + path + "\" " + field);
    if (v.empty()) return "";
    engine::json j = engine::json::parse(v[0], nullptr, false);
    return j.is_string() ? j.get<std::string>() : v[0];
}

inline bool tap(Harness& h, const std::string& path) {
    return run(h, "tap " + path);
}

// The first number written in a text ("Tap 7 Torches!" -> 7), or -1.
inline int numberIn(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(s[i]))) return std::stoi(s.substr(i));
    return -1;
}

// The colour word the instruction shouts ("Tap the RED Blocks..." -> "red"), or "".
inline std::string shoutedColour(const std::string& s) {
    std::istringstream in(s);
    for (std::string w; in >> w;) {
        bool upper = w.size() > 1;
        for (char c : w)
            upper = upper && std::isupper(static_cast<unsigned char>(c));
        if (!upper || w == "TAP") continue;
        for (char& c : w)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return w;
    }
    return "";
}

inline bool tapEach(Harness& h, const std::vector<std::string>& paths, size_t count, int tapsEach) {
    if (paths.size() < count) {
        ADD_FAILURE() << "the scene shows " << paths.size() << " pieces, the target is " << count;
        return false;
    }
    for (size_t i = 0; i < count; ++i)
        for (int k = 0; k < tapsEach; ++k)
            if (!tap(h, paths[i])) return false;
    return true;
}

inline bool playBreakBlocks(Harness& h) {
    return tapEach(h, values(h, "find BlockTapped"), 5, 3);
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

// The colour whose instruction the message shows; the shouted word where the assets carry
// no instructions.
inline std::string colourAsked(Harness& h, const std::string& message) {
    const std::string c = nameOfText(h, "Text/BreakByColour/", message);
    return c.empty() ? shoutedColour(message) : c;
}

inline bool playBreakByColour(Harness& h) {
    const std::string colour = colourAsked(h, text(h, "UI Root/GameMessage", "Label.text"));
    if (colour.empty()) return false;
    return tapEach(h, values(h, "find BlockTapColor id=" + colour), 3, 3);
}

inline bool playCounting(Harness& h, const std::string& pieceType, const std::string& message) {
    const int n = numberIn(text(h, message, "Label.text"));
    if (n <= 0) return false;
    return tapEach(h, values(h, "find " + pieceType), size_t(n), 1);
}

// Pairs by their picture, as a child matches them by eye.
inline bool playMatchBlocks(Harness& h) {
    std::map<std::string, std::vector<std::string>> byPicture;
    for (auto& p : values(h, "find MatchBlock_Block"))
        byPicture[text(h, p, "Picture.picture")].push_back(p);
    int pairs = 0;
    for (auto& [picture, blocks] : byPicture)
        for (size_t i = 0; i + 1 < blocks.size() && pairs < 8; i += 2, ++pairs)
            if (!tap(h, blocks[i]) || !tap(h, blocks[i + 1])) return false;
    if (pairs < 8) ADD_FAILURE() << "only " << pairs << " pairs on the board";
    return pairs == 8;
}

} // namespace blocks_player

#include "player_feeding.h"
#include "player_placing.h"

namespace blocks_player {

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playScene(Harness& h, const std::string& scene) {
    auto now = values(h, "scene");
    if (now.empty() || now[0] != scene) {
        ADD_FAILURE() << "the player expected scene " << scene << ", the engine shows "
                      << (now.empty() ? "nothing" : now[0]);
        return false;
    }
    if (scene == "BreakBlocks") return playBreakBlocks(h);
    if (scene == "BreakByColour") return playBreakByColour(h);
    if (scene == "Torches") return playCounting(h, "Torch_On", "UI Root/GameMessage");
    if (scene == "SheepShear") return playCounting(h, "SheepTapped", "UI Root/GameMessage");
    if (scene == "MatchBlocks") return playMatchBlocks(h);
    if (scene == "FeedVirur") return playFeedVirur(h);
    if (scene == "DogFood") return playDogFood(h);
    if (scene == "FeedChickens") return playFeedChickens(h);
    if (isPlacingScene(scene)) return playPlacingScene(h, scene);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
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

// Starts a run as the app does (start-up scene, main menu), then loads `scene` with the given seed.
// Spoken lines get fixed lengths, so timings do not follow the generated audio.
inline void startIn(Harness& h, const std::string& scene, int seed, double lineSeconds = 1.0) {
    h.start();
    auto& assets = h.engine->assets();
    std::vector<std::string> lines;
    for (auto& [key, info] : assets.all())
        if (info.kind == "audio" && (key.rfind("Lines/", 0) == 0 || key.rfind("Lang/", 0) == 0))
            lines.push_back(key); // each language's lines too
    for (auto& key : lines)
        assets.setClipLength(key, lineSeconds);
    transcript().clear();
    run(h, "wait 1.1");
    if (!MyLumenSingleton::Instance()) ADD_FAILURE() << "no app controller after the start-up scene";
    run(h, "seed " + std::to_string(seed));
    run(h, "load " + scene);
}

} // namespace blocks_player
