#include "driver.h"

#include "../scene_file.h"
#include "../ui/pointer.h"
#include "../ui/widget.h"

#include <cmath>
#include <sstream>

namespace engine {

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Splits into words; a word in double quotes is read as a JSON string.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        if (s[i] == '"') {
            size_t j = i + 1;
            while (j < s.size() && s[j] != '"') j += s[j] == '\\' ? 2 : 1;
            if (j >= s.size()) throw Failure("unterminated quote");
            try {
                out.push_back(json::parse(s.substr(i, j - i + 1)).get<std::string>());
            } catch (const json::exception&) {
                throw Failure("bad quoted text");
            }
            i = j + 1;
        } else {
            size_t j = i;
            while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
            out.push_back(s.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

// A value as written in a command: JSON, or a bare word for its text.
json parseValue(const std::string& text) {
    const std::string t = trim(text);
    if (t.empty()) throw Failure("missing value");
    try {
        return json::parse(t);
    } catch (const json::exception&) {
        return json(t);
    }
}

float number(const std::string& w, const char* what) {
    try {
        size_t used = 0;
        float v = std::stof(w, &used);
        if (used != w.size() || !std::isfinite(v)) throw Failure("");
        return v;
    } catch (...) {
        throw Failure(std::string("expected a number for ") + what + ", got '" + w + "'");
    }
}

class DriverResolver : public RefResolver {
public:
    explicit DriverResolver(Engine& e) : e_(e) {}
    GameObject* resolve(const std::string& path, std::string& err) override { return e_.findPath(path, &err); }
    void defer(std::function<void()> fix) override { fix(); }

private:
    Engine& e_;
};

} // namespace

struct Driver::Answer {
    std::vector<std::string> values;
};

Driver::Driver(Engine& engine) : engine_(engine) {
    sink_ = engine_.traceLog().addSink([this](const std::string& line) { events_.push_back(line); });
}

Driver::~Driver() { engine_.traceLog().removeSink(sink_); }

std::string Driver::runText(const std::string& line) {
    std::string out;
    for (auto& l : run(line)) out += l + "\n";
    return out;
}

std::vector<std::string> Driver::run(const std::string& rawLine) {
    Answer a;
    std::string status = "ok";
    const std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') return {};
    try {
        if (rawLine.size() > kMaxLine) throw Failure("line longer than " + std::to_string(kMaxLine) + " characters");
        for (unsigned char c : line)
            if (c < 0x20 && c != '\t') throw Failure("control character in command");
        const auto sp = line.find_first_of(" \t");
        const std::string cmd = line.substr(0, sp);
        const std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
        dispatch(cmd, rest, a);
    } catch (const Failure& f) {
        status = std::string("error: ") + f.what();
    } catch (const ValueError& f) {
        status = std::string("error: ") + f.what();
    }
    std::vector<std::string> out = std::move(events_);
    events_.clear();
    for (auto& v : a.values) out.push_back("= " + v);
    out.push_back(status);
    return out;
}

void Driver::frames(long n) {
    for (long i = 0; i < n && !engine_.quitRequested(); ++i) engine_.step();
}

void Driver::waitSeconds(double s) { frames(std::lround(s / engine_.deltaTime())); }

GameObject* Driver::object(const std::string& path, Answer&) {
    std::string err;
    GameObject* o = engine_.findPath(path, &err);
    if (!o) throw Failure(err);
    return o;
}

Vec2 Driver::aimPoint(GameObject& o) {
    if (Widget* w = PointerSystem::touchArea(o)) {
        const Vec3 p = w->gameObject().worldPosition();
        return {p.x, p.y};
    }
    const Vec3 p = o.worldPosition();
    return {p.x, p.y};
}

void Driver::touchAt(Vec2 world, bool down) {
    const Vec3 s = engine_.camera().worldToScreen({world.x, world.y, 0});
    engine_.input().setTouch(down, {s.x, s.y});
}

std::string Driver::valueText(const json& v) const {
    if (v.is_number_float()) return formatNumber(v.get<double>());
    if (v.is_array()) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + valueText(v[i]);
        return s + "]";
    }
    if (v.is_object()) {
        std::string s = "{";
        bool first = true;
        for (auto& [k, x] : v.items()) {
            s += (first ? "" : ", ") + quoted(k) + ": " + valueText(x);
            first = false;
        }
        return s + "}";
    }
    return v.dump();
}

void Driver::dispatch(const std::string& cmd, const std::string& rest, Answer& a) {
    auto need = [&](bool ok, const char* usage) {
        if (!ok) throw Failure(std::string("usage: ") + usage);
    };
    const auto w = words(rest);

    // Splits "PATH... TYPE.NAME [VALUE...]" where the path may hold spaces.
    auto pathAndMember = [&](size_t& memberAt) {
        for (size_t i = 1; i < w.size(); ++i) {
            const std::string& t = w[i];
            const auto dot = t.find('.');
            const bool plain = t == "active" || t == "position" || t == "worldposition";
            if (plain || (dot != std::string::npos && engine_.registry().find(t.substr(0, dot)))) {
                std::string p = w[0];
                for (size_t k = 1; k < i; ++k) p += " " + w[k];
                if (engine_.findPath(p) || i == 1) {
                    memberAt = i;
                    return p;
                }
            }
        }
        throw Failure("expected PATH followed by TYPE.NAME");
    };
    auto restAfter = [&](size_t idx) {
        std::string s;
        for (size_t k = idx; k < w.size(); ++k) s += (k > idx ? " " : "") + w[k];
        return s;
    };
    // The raw text after the idx-th word, so JSON values keep their quotes.
    auto rawAfter = [&](size_t idx) {
        size_t pos = 0;
        for (size_t k = 0; k < idx; ++k) {
            pos = rest.find_first_not_of(" \t", pos);
            if (pos == std::string::npos) return std::string();
            if (rest[pos] == '"') {
                size_t j = pos + 1;
                while (j < rest.size() && rest[j] != '"') j += rest[j] == '\\' ? 2 : 1;
                pos = j + 1;
            } else {
                pos = rest.find_first_of(" \t", pos);
                if (pos == std::string::npos) return std::string();
            }
        }
        return trim(rest.substr(std::min(pos, rest.size())));
    };

    if (cmd == "load" || cmd == "loadindex") {
        need(!rest.empty(), "load SCENE | loadindex N");
        const long errorsBefore = engine_.traceLog().errorCount();
        if (cmd == "load") {
            engine_.loadScene(rest);
        } else {
            const float n = number(rest, "the build index");
            if (n != std::floor(n)) throw Failure("build index must be a whole number");
            engine_.loadScene(int(n));
            if (!engine_.loadPending()) throw Failure("no scene at build index " + rest);
        }
        const std::string want = cmd == "load" ? rest : "";
        frames(1);
        if (engine_.traceLog().errorCount() > errorsBefore && (want.empty() || engine_.sceneName() != want))
            throw Failure("scene not loaded");
    } else if (cmd == "wait") {
        need(w.size() == 1, "wait SECONDS");
        const float s = number(w[0], "seconds");
        if (s < 0 || s > 36000) throw Failure("seconds must be between 0 and 36000");
        waitSeconds(s);
    } else if (cmd == "frames") {
        need(w.size() == 1, "frames N");
        const float n = number(w[0], "frames");
        if (n < 0 || n > 2160000 || n != std::floor(n)) throw Failure("frames must be a whole number from 0");
        frames(long(n));
    } else if (cmd == "tap" || cmd == "tapat") {
        Vec2 at;
        if (cmd == "tap") {
            need(!w.empty(), "tap PATH");
            at = aimPoint(*object(restAfter(0), a));
        } else {
            need(w.size() == 2, "tapat X Y");
            at = {number(w[0], "X"), number(w[1], "Y")};
        }
        touchAt(at, true);
        frames(1);
        touchAt(at, false);
        frames(1);
    } else if (cmd == "drag" || cmd == "dragat") {
        GameObject* from = nullptr;
        Vec2 to;
        if (cmd == "dragat") {
            need(w.size() >= 3, "dragat PATH X Y");
            std::string p = w[0];
            for (size_t k = 1; k + 2 < w.size(); ++k) p += " " + w[k];
            from = object(p, a);
            to = {number(w[w.size() - 2], "X"), number(w[w.size() - 1], "Y")};
        } else {
            need(w.size() >= 2, "drag PATH TOPATH");
            // Try each split of the words into two paths that both exist.
            for (size_t i = 1; i < w.size() && !from; ++i) {
                std::string p = w[0], q = w[i];
                for (size_t k = 1; k < i; ++k) p += " " + w[k];
                for (size_t k = i + 1; k < w.size(); ++k) q += " " + w[k];
                GameObject* f = engine_.findPath(p);
                GameObject* t = engine_.findPath(q);
                if (f && t) {
                    from = f;
                    to = aimPoint(*t);
                }
            }
            if (!from) throw Failure("drag needs two existing object paths");
        }
        const Vec2 start = aimPoint(*from);
        touchAt(start, true);
        frames(1);
        for (int i = 1; i <= kDragFrames; ++i) {
            const float t = float(i) / kDragFrames;
            touchAt({lerp(start.x, to.x, t), lerp(start.y, to.y, t)}, true);
            frames(1);
        }
        touchAt(to, false);
        frames(1);
    } else if (cmd == "press" || cmd == "move") {
        need(w.size() == 2, "press X Y | move X Y");
        touchAt({number(w[0], "X"), number(w[1], "Y")}, true);
        frames(1);
    } else if (cmd == "release") {
        need(w.empty(), "release");
        const Vec2 s = engine_.input().touchPosition();
        engine_.input().setTouch(false, s);
        frames(1);
    } else if (cmd == "mouse") {
        need(w.size() == 2, "mouse X Y");
        const Vec3 s = engine_.camera().worldToScreen({number(w[0], "X"), number(w[1], "Y"), 0});
        engine_.input().setMouse({s.x, s.y});
    } else if (cmd == "key") {
        need(w.size() == 1 && w[0] == "back", "key back");
        engine_.input().setBack(true);
        frames(1);
        engine_.input().setBack(false);
    } else if (cmd == "find") {
        need(!w.empty(), "find TYPE [FIELD=VALUE]");
        const TypeInfo* t = engine_.registry().find(w[0]);
        if (!t) throw Failure("unknown component type " + w[0]);
        std::string fieldName;
        json want;
        if (w.size() > 1) {
            const std::string cond = rawAfter(1);
            const auto eq = cond.find('=');
            if (eq == std::string::npos) throw Failure("usage: find TYPE [FIELD=VALUE]");
            fieldName = trim(cond.substr(0, eq));
            if (!t->field(fieldName) && fieldName != "enabled") throw Failure(w[0] + " has no field " + fieldName);
            want = parseValue(cond.substr(eq + 1));
        }
        engine_.forEachObject([&](GameObject& o) {
            Component* c = o.getComponent(w[0]);
            if (!c) return;
            if (!fieldName.empty()) {
                const json have = fieldName == "enabled" ? json(c->enabled()) : c->type().field(fieldName)->write(*c);
                if (have != want) return;
            }
            a.values.push_back(o.path());
        });
    } else if (cmd == "findtag") {
        need(w.size() == 1, "findtag TAG");
        engine_.forEachObject([&](GameObject& o) {
            if (o.tag() == w[0]) a.values.push_back(o.path());
        });
    } else if (cmd == "get" || cmd == "set" || cmd == "call") {
        need(w.size() >= 2, "get PATH MEMBER | set PATH MEMBER VALUE | call PATH TYPE.OP [ARG]");
        size_t m = 0;
        const std::string path = pathAndMember(m);
        GameObject* o = object(path, a);
        const std::string member = w[m];
        const std::string value = rawAfter(m + 1);
        DriverResolver resolver(engine_);
        if (cmd == "get") need(value.empty(), "get PATH MEMBER");
        if (cmd == "set") need(!value.empty(), "set PATH MEMBER VALUE");

        if (member == "active" || member == "position" || member == "worldposition") {
            if (cmd == "call") throw Failure("call needs TYPE.OP");
            if (cmd == "get") {
                a.values.push_back(member == "active" ? valueText(o->activeSelf())
                                   : member == "position" ? valueText(Codec<Vec3>::write(o->localPosition))
                                                          : valueText(Codec<Vec3>::write(o->worldPosition())));
            } else if (member == "active") {
                bool on;
                Codec<bool>::read(parseValue(value), on, resolver);
                o->setActive(on);
            } else {
                Vec3 p;
                Codec<Vec3>::read(parseValue(value), p, resolver);
                if (member == "position")
                    o->localPosition = p;
                else
                    o->setWorldPosition(p);
            }
            return;
        }
        const auto dot = member.find('.');
        const std::string typeName = member.substr(0, dot), name = member.substr(dot + 1);
        Component* c = o->getComponent(typeName);
        if (!c) throw Failure("'" + o->path() + "' has no " + typeName);
        if (cmd == "call") {
            const OpInfo* op = c->type().op(name);
            if (!op) throw Failure(typeName + " has no operation " + name);
            Arg arg;
            if (!value.empty()) {
                if (op->arg == ArgKind::None) throw Failure(typeName + "." + name + " takes no argument");
                arg = argFromJson(parseValue(value), op->arg, resolver);
            } else if (op->arg != ArgKind::None) {
                throw Failure(typeName + "." + name + " takes a " + argKindName(op->arg) + " argument");
            }
            engine_.call(*c, name, arg);
            return;
        }
        if (name == "enabled") {
            if (cmd == "get") {
                a.values.push_back(valueText(c->enabled()));
            } else {
                bool on;
                Codec<bool>::read(parseValue(value), on, resolver);
                c->setEnabled(on);
            }
            return;
        }
        const FieldInfo* f = c->type().field(name);
        if (!f) throw Failure(typeName + " has no field " + name);
        if (cmd == "get")
            a.values.push_back(valueText(f->write(*c)));
        else
            f->read(*c, parseValue(value), resolver);
    } else if (cmd == "scene") {
        need(w.empty(), "scene");
        a.values.push_back(engine_.sceneName());
    } else if (cmd == "time") {
        need(w.empty(), "time");
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", engine_.time());
        a.values.push_back(buf);
    } else if (cmd == "tree") {
        need(w.empty(), "tree");
        engine_.forEachObject([&](GameObject& o) {
            std::string line = o.path() + " [";
            for (size_t i = 0; i < o.components().size(); ++i)
                line += (i ? ", " : "") + o.components()[i]->type().name;
            line += "]";
            if (!o.activeInHierarchy()) line += " inactive";
            a.values.push_back(line);
        });
    } else if (cmd == "seed") {
        need(w.size() == 1, "seed N");
        const auto n = w[0].find_first_not_of("0123456789");
        if (n != std::string::npos || w[0].size() > 19) throw Failure("seed must be a whole number from 0");
        engine_.random().reseed(std::stoull(w[0]));
    } else if (cmd == "quit") {
        need(w.empty(), "quit");
        done_ = true;
        engine_.quit();
    } else {
        throw Failure("unknown command '" + cmd + "'");
    }
}

} // namespace engine
