#pragma once
// Shared pieces of the play-mechanics tests: stand-in game controllers that write
// what they receive to the engine log, and scene snippets.
#include "engine/engine.h"
#include "engine/registry.h"
#include "support.h"

#include <string>

namespace mech_test {

inline void note(const std::string& s) {
    engine::Engine::current().log(s);
}

// The three receiver forms of "CorrectMatch"; each also takes "AudioWhenDragged".
class MatchNoArg : public engine::Component {
  public:
    static void describe(engine::Describe<MatchNoArg>& d) {
        d.op("CorrectMatch", &MatchNoArg::CorrectMatch).op("AudioWhenDragged", &MatchNoArg::AudioWhenDragged);
    }
    void CorrectMatch() { note("CorrectMatch()"); }
    void AudioWhenDragged(std::string id) { note("AudioWhenDragged(" + id + ")"); }
};
class MatchById : public engine::Component {
  public:
    static void describe(engine::Describe<MatchById>& d) {
        d.op("CorrectMatch", &MatchById::CorrectMatch).op("AudioWhenDragged", &MatchById::AudioWhenDragged);
    }
    void CorrectMatch(std::string id) { note("CorrectMatch(" + id + ")"); }
    void AudioWhenDragged(std::string id) { note("AudioWhenDragged(" + id + ")"); }
};
class MatchByObject : public engine::Component {
  public:
    static void describe(engine::Describe<MatchByObject>& d) {
        d.op("CorrectMatch", &MatchByObject::CorrectMatch)
            .op("AudioWhenDragged", &MatchByObject::AudioWhenDragged);
    }
    void CorrectMatch(engine::GameObject* o) {
        note("CorrectMatch(" + (o ? o->path() : std::string("null")) + ")");
    }
    void AudioWhenDragged(std::string id) { note("AudioWhenDragged(" + id + ")"); }
};

// A game controller of the fixed-target kind.
class Judge : public engine::Component {
  public:
    static void describe(engine::Describe<Judge>& d) {
        d.op("CheckScore", &Judge::CheckScore).op("CheckPositions", &Judge::CheckPositions);
    }
    void CheckScore() { note("CheckScore"); }
    void CheckPositions() { note("CheckPositions"); }
};

inline void registerControllers(engine::Registry& r) {
    r.add<Judge>("Judge");
    r.add<MatchById>("MatchById");
    r.add<MatchByObject>("MatchByObject");
    r.add<MatchNoArg>("MatchNoArg");
}

// The app controller with its feedback voice, as the first scene of a run holds it.
inline const char* kAppObject =
    R"({"name": "App", "components": [{"type": "AudioSource"}, {"type": "MyLumenSingleton", "userMessageAudio": "App"}]})";

// A touchable object of the board: a widget of `size` at (x, y) with extra components.
inline std::string piece(const std::string& name, int x, int y, int size, int depth,
                         const std::string& components, const std::string& children = "") {
    std::string s = R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
                    std::to_string(y) + R"(], "components": [{"type": "Widget", "size": [)" +
                    std::to_string(size) + ", " + std::to_string(size) + R"(], "depth": )" +
                    std::to_string(depth) + R"(, "catchTouches": true})";
    if (!components.empty()) s += ", " + components;
    s += "]";
    if (!children.empty()) s += R"(, "children": [)" + children + "]";
    return s + "}";
}

inline long countOf(const std::vector<std::string>& lines, const std::string& needle) {
    return long(testing_support::grep(lines, needle).size());
}

// Log lines of a command's answer, without their time stamps.
inline std::vector<std::string> logLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines)
        if (auto at = l.find("] log "); at != std::string::npos) out.push_back(l.substr(at + 6));
    return out;
}

} // namespace mech_test
