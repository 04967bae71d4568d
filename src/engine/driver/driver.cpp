#include "driver.h"

#include "../scene_file.h"
#include "../ui/pointer.h"
#include "../ui/widget.h"

#include <cmath>
#include <sstream>

namespace engine {

namespace {

// The refusal of a command, whose text becomes the answer's "error: " line. run() catches only
// this and ValueError, so helpers convert library exceptions into it before they can leave the
// driver.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Strips blanks and line ends from both sides. Text of nothing but blanks gives "", so callers can
// test empty() for a missing argument.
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
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        if (i >= s.size()) break;
        if (s[i] == '"') {
            size_t j = i + 1;
            // A backslash skips the character after it, so an escaped quote does not end the word.
            // A backslash as the last character pushes j past the end, which counts as
            // unterminated.
            while (j < s.size() && s[j] != '"')
                j += s[j] == '\\' ? 2 : 1;
            if (j >= s.size()) throw Failure("unterminated quote");
            try {
                // The slice includes both quotes, as the JSON parser needs them to see a string
                // and decode its escapes.
                out.push_back(json::parse(s.substr(i, j - i + 1)).get<std::string>());
            } catch (const json::exception&) {
                throw Failure("bad quoted text");
            }
            i = j + 1;
        } else {
            // A quote counts only at the start of a word: a"b c" gives the two words a"b and c".
            // Handlers that need such text whole take it from rawAfter() instead.
            size_t j = i;
            while (j < s.size() && s[j] != ' ' && s[j] != '\t')
                ++j;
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
        // Text that is not valid JSON becomes a string as it stands. So 5 is a number, true a
        // boolean and hello the string "hello", while "5" in quotes stays a string.
        return json(t);
    }
}

float number(const std::string& w, const char* what) {
    try {
        size_t used = 0;
        float v = std::stof(w, &used);
        // stof stops at the first character it cannot use: for "1.5x" it reads 3 of 4 characters,
        // so the word is refused. It also accepts "inf" and "nan", hence the finite check. The
        // empty Failure only jumps to the handler below, which writes the real message.
        if (used != w.size() || !std::isfinite(v)) throw Failure("");
        return v;
    } catch (...) {
        throw Failure(std::string("expected a number for ") + what + ", got '" + w + "'");
    }
}

// Resolves object references in values given to set and call against the current scene. The
// objects exist already, so a deferred fix runs at once rather than waiting for a tree to be
// complete.
class DriverResolver : public RefResolver {
  public:
    explicit DriverResolver(Engine& e) : e_(e) {}
    GameObject* resolve(const std::string& path, std::string& err) override {
        return e_.findPath(path, &err);
    }
    void defer(std::function<void()> fix) override { fix(); }

  private:
    Engine& e_;
};

} // namespace

// The protocol, one row per command. Wrong arguments answer "usage: " with the usage of every
// row sharing the handler, as it reads their arguments alike.
const Driver::Command Driver::kCommands[] = {
    // Load, then run one frame so the scene's objects have started.
    {"load", "load SCENE", &Driver::cmdLoad},
    {"loadindex", "loadindex N", &Driver::cmdLoad},
    // Advance simulated time in whole frames.
    {"wait", "wait SECONDS", &Driver::cmdWait},
    {"frames", "frames N", &Driver::cmdFrames},
    // Press on the object's touch area (or a UI point), a frame, release, a frame.
    {"tap", "tap PATH", &Driver::cmdTap},
    {"tapat", "tapat X Y", &Driver::cmdTapAt},
    // Press, move in kDragFrames frames to the target, release there.
    {"drag", "drag PATH TOPATH", &Driver::cmdDrag},
    {"dragat", "dragat PATH X Y", &Driver::cmdDragAt},
    // Low-level touch, one frame each; mouse moves the mouse only, without a frame.
    {"press", "press X Y", &Driver::cmdTouch},
    {"move", "move X Y", &Driver::cmdTouch},
    {"release", "release", &Driver::cmdRelease},
    {"mouse", "mouse X Y", &Driver::cmdMouse},
    // A key pressed for one frame, then let go: tab, shift+tab, left, right, up, down, enter,
    // space, escape or back.
    {"key", "key NAME", &Driver::cmdKey},
    // '= PATH' per object with that component (whose field has that value) or tag, in tree order.
    {"find", "find TYPE [FIELD=VALUE]", &Driver::cmdFind},
    {"findtag", "findtag TAG", &Driver::cmdFindTag},
    // MEMBER is TYPE.FIELD, TYPE.enabled, active, position or worldposition. call runs a
    // public operation now, as a button would.
    {"get", "get PATH MEMBER", &Driver::cmdMember},
    {"set", "set PATH MEMBER VALUE", &Driver::cmdMember},
    {"call", "call PATH TYPE.OP [ARG]", &Driver::cmdMember},
    // '= NAME' of the scene, '= SECONDS' of simulated time, '= PATH [TYPE, ...]' per object.
    {"scene", "scene", &Driver::cmdScene},
    {"time", "time", &Driver::cmdTime},
    {"tree", "tree", &Driver::cmdTree},
    {"seed", "seed N", &Driver::cmdSeed},
    {"quit", "quit", &Driver::cmdQuit},
};

// What a handler is given: its row, the text after the command name, that text in words,
// and the '=' lines of the answer to fill.
struct Driver::Call {
    // The members are references into run() and dispatch(), so a Call is good only while its
    // handler runs and must not be stored.
    const Command& command;
    const std::string& rest;
    const std::vector<std::string>& w;
    std::vector<std::string>& values;

    // Arguments that do not fit answer with the usage of every row of this handler.
    void need(bool ok) const {
        if (ok) return;
        // For "press 1" the rows sharing cmdTouch are joined to "usage: press X Y | move X Y".
        std::string usage;
        for (const Command& row : kCommands)
            if (row.handler == command.handler)
                usage += (usage.empty() ? "" : " | ") + std::string(row.usage);
        throw Failure("usage: " + usage);
    }
    // For a check only this row makes.
    void needOwn(bool ok) const {
        if (!ok) throw Failure("usage: " + std::string(command.usage));
    }

    // The words from idx on, joined by single spaces.
    std::string wordsAfter(size_t idx) const {
        // Rebuilds a path typed bare with spaces. Runs of blanks shrink to one space, and a quoted
        // word arrives here already decoded, so its inner spacing survives.
        std::string s;
        for (size_t k = idx; k < w.size(); ++k)
            s += (k > idx ? " " : "") + w[k];
        return s;
    }
    // The raw text after the idx-th word, so JSON values keep their quotes.
    std::string rawAfter(size_t idx) const {
        // Must step over words exactly as words() does, or the index would point at different
        // text. For the rest Door T.f "a b", skipping 2 words passes Door and T.f and returns "a
        // b" with its quotes on, which parseValue() then reads as a string.
        size_t pos = 0;
        for (size_t k = 0; k < idx; ++k) {
            pos = rest.find_first_not_of(" \t", pos);
            if (pos == std::string::npos) return std::string();
            if (rest[pos] == '"') {
                size_t j = pos + 1;
                while (j < rest.size() && rest[j] != '"')
                    j += rest[j] == '\\' ? 2 : 1;
                pos = j + 1;
            } else {
                pos = rest.find_first_of(" \t", pos);
                if (pos == std::string::npos) return std::string();
            }
        }
        return trim(rest.substr(std::min(pos, rest.size())));
    }
};

Driver::Driver(Engine& engine) : engine_(engine) {
    // Each trace line is kept until the next answer. Lines emitted between two run() calls
    // therefore open the later answer.
    sink_ = engine_.traceLog().addSink([this](const std::string& line) { events_.push_back(line); });
}

// The sink captures this, so it must be removed before the driver goes, or the next trace line
// would write to a dead object. The engine has to outlive the driver for the same reason.
Driver::~Driver() {
    engine_.traceLog().removeSink(sink_);
}

std::string Driver::runText(const std::string& line) {
    std::string out;
    for (auto& l : run(line))
        out += l + "\n";
    return out;
}

std::vector<std::string> Driver::run(const std::string& rawLine) {
    std::vector<std::string> values;
    std::string status = "ok";
    const std::string line = trim(rawLine);
    // An overlong line is answered whatever it holds: a reader that cut it short cannot tell.
    if ((line.empty() || line[0] == '#') && rawLine.size() <= kMaxLine) return {};
    try {
        if (rawLine.size() > kMaxLine)
            throw Failure("line longer than " + std::to_string(kMaxLine) + " characters");
        for (unsigned char c : line)
            if (c < 0x20 && c != '\t') throw Failure("control character in command");
        const auto sp = line.find_first_of(" \t");
        const std::string cmd = line.substr(0, sp);
        const std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
        dispatch(cmd, rest, values);
    } catch (const Failure& f) {
        status = "error: " + escaped(f.what());
    } catch (const ValueError& f) {
        status = "error: " + escaped(f.what());
    }
    std::vector<std::string> out = std::move(events_);
    events_.clear();
    // Answers hold object names and texts as they are: escaped as trace lines are, none forges a line.
    for (auto& v : values)
        out.push_back("= " + escaped(v));
    out.push_back(status);
    return out;
}

void Driver::dispatch(const std::string& cmd, const std::string& rest, std::vector<std::string>& values) {
    // Split first: a broken quote is the answer even before the name is known.
    const auto w = words(rest);
    // Names are compared exactly, with case, and the first matching row wins.
    for (const Command& row : kCommands) {
        if (row.name == cmd) {
            (this->*row.handler)(Call{row, rest, w, values});
            return;
        }
    }
    throw Failure("unknown command '" + cmd + "'");
}

void Driver::frames(long n) {
    // Asks about quitting before each step, so a quit during frame 3 of 10 leaves the other 7
    // unrun. A count of zero or less runs nothing.
    for (long i = 0; i < n && !engine_.quitRequested(); ++i)
        engine_.step();
}

// Rounds to the nearest whole frame using the step length at the time of the call. With a step of
// 0.02, 0.5 seconds gives 25 frames, while 0.005 gives 0.25 and so no frame.
void Driver::waitSeconds(double s) {
    frames(std::lround(s / engine_.deltaTime()));
}

// Looks up a path for handlers that cannot go on without the object: the result is never null, as
// a failed lookup throws with the engine's own explanation.
GameObject* Driver::object(const std::string& path) {
    std::string err;
    GameObject* o = engine_.findPath(path, &err);
    if (!o) throw Failure(err);
    return o;
}

// Picks the world point at which to touch an object. The touch area may belong to a widget on
// another object, so the position comes from that widget's object; without one, the object's own
// position serves.
Vec2 Driver::aimPoint(GameObject& o) {
    if (Widget* w = PointerSystem::touchArea(o)) {
        const Vec3 p = w->gameObject().worldPosition();
        return {p.x, p.y};
    }
    const Vec3 p = o.worldPosition();
    return {p.x, p.y};
}

// Takes world coordinates and hands the input screen coordinates. The camera is asked on each
// call, so a point touched again in a later frame follows a camera that has moved.
void Driver::touchAt(Vec2 world, bool down) {
    const Vec3 s = engine_.camera().worldToScreen({world.x, world.y, 0});
    engine_.input().setTouch(down, {s.x, s.y});
}

// The frame between press and release is needed because the pointer system looks at the input once
// per step. Without it the release would overwrite the press unseen.
void Driver::tapAt(Vec2 at) {
    touchAt(at, true);
    frames(1);
    touchAt(at, false);
    frames(1);
}

void Driver::dragFrom(GameObject& from, Vec2 to) {
    const Vec2 start = aimPoint(from);
    touchAt(start, true);
    frames(1);
    // Moves by equal parts of the way. With 10 steps from x 0 to x 5, i = 1 touches 0.5 and i = 10
    // touches 5. With the press and release frames the whole drag takes 12 frames. Both ends are
    // fixed at the outset, so a target that moves meanwhile is not followed.
    for (int i = 1; i <= kDragFrames; ++i) {
        const float t = float(i) / kDragFrames;
        touchAt({lerp(start.x, to.x, t), lerp(start.y, to.y, t)}, true);
        frames(1);
    }
    touchAt(to, false);
    frames(1);
}

// Writes JSON as the answers show it, on one line. It recurses through arrays and objects so that
// floats at any depth go through formatNumber(); integers, booleans, strings and null use the JSON
// library's own text.
std::string Driver::valueText(const json& v) const {
    if (v.is_number_float()) return formatNumber(v.get<double>());
    if (v.is_array()) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i)
            s += (i ? ", " : "") + valueText(v[i]);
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

void Driver::cmdLoad(const Call& c) {
    c.need(!c.rest.empty());
    const bool byName = c.command.name == "load";
    // The load itself happens inside the next step and reports only to the trace, so success is
    // judged by whether the error count grew.
    const long errorsBefore = engine_.traceLog().errorCount();
    if (byName) {
        engine_.loadScene(c.rest);
    } else {
        const float n = number(c.rest, "the build index");
        if (n != std::floor(n)) throw Failure("build index must be a whole number");
        engine_.loadScene(int(n));
        // A bad index makes the engine log an error and schedule nothing, so no pending load means
        // the index was out of range.
        if (!engine_.loadPending()) throw Failure("no scene at build index " + c.rest);
    }
    frames(1);
    // By name, a scene that did load but logged errors of its own still counts as loaded.
    if (engine_.traceLog().errorCount() > errorsBefore && (!byName || engine_.sceneName() != c.rest))
        throw Failure("scene not loaded");
}

void Driver::cmdWait(const Call& c) {
    c.need(c.w.size() == 1);
    const float s = number(c.w[0], "seconds");
    if (s < 0 || s > 36000) throw Failure("seconds must be between 0 and 36000");
    waitSeconds(s);
}

void Driver::cmdFrames(const Call& c) {
    c.need(c.w.size() == 1);
    const float n = number(c.w[0], "frames");
    // Whole numbers up to 2160000 are exact in a float, which holds integers up to 16777216
    // without loss.
    if (n < 0 || n > 2160000 || n != std::floor(n)) throw Failure("frames must be a whole number from 0");
    frames(long(n));
}

void Driver::cmdTap(const Call& c) {
    c.need(!c.w.empty());
    tapAt(aimPoint(*object(c.wordsAfter(0))));
}

void Driver::cmdTapAt(const Call& c) {
    c.need(c.w.size() == 2);
    tapAt({number(c.w[0], "X"), number(c.w[1], "Y")});
}

void Driver::cmdDrag(const Call& c) {
    const auto& w = c.w;
    c.need(w.size() >= 2);
    // Try each split of the words into two paths that both exist.
    for (size_t i = 1; i < w.size(); ++i) {
        // For "Big Door Slot" the splits are "Big" with "Door Slot", then "Big Door" with "Slot".
        // The first pair that exists wins, so the shorter first path has priority. Quoting a path
        // keeps it one word and settles the choice.
        std::string p = w[0], q = w[i];
        for (size_t k = 1; k < i; ++k)
            p += " " + w[k];
        for (size_t k = i + 1; k < w.size(); ++k)
            q += " " + w[k];
        GameObject* f = engine_.findPath(p);
        GameObject* t = engine_.findPath(q);
        if (f && t) return dragFrom(*f, aimPoint(*t));
    }
    throw Failure("drag needs two existing object paths");
}

void Driver::cmdDragAt(const Call& c) {
    const auto& w = c.w;
    c.need(w.size() >= 3);
    // The last two words are the coordinates and all before them the path: "Big Door 3 4" drags
    // "Big Door" to 3, 4.
    std::string p = w[0];
    for (size_t k = 1; k + 2 < w.size(); ++k)
        p += " " + w[k];
    GameObject* from = object(p); // before the numbers: a missing object is the answer first
    dragFrom(*from, {number(w[w.size() - 2], "X"), number(w[w.size() - 1], "Y")});
}

// Serves both press and move, as each means "touch is down here" for one frame. Whether it starts
// a touch or moves one depends on the state before. The touch stays down until release.
void Driver::cmdTouch(const Call& c) {
    c.need(c.w.size() == 2);
    touchAt({number(c.w[0], "X"), number(c.w[1], "Y")}, true);
    frames(1);
}

void Driver::cmdRelease(const Call& c) {
    c.need(c.w.empty());
    // Lifts the touch where it last was, so no jump is added to the gesture.
    engine_.input().setTouch(false, engine_.input().touchPosition());
    frames(1);
}

void Driver::cmdMouse(const Call& c) {
    c.need(c.w.size() == 2);
    const Vec3 s = engine_.camera().worldToScreen({number(c.w[0], "X"), number(c.w[1], "Y"), 0});
    engine_.input().setMouse({s.x, s.y});
}

namespace {
struct NamedKey {
    std::string_view name;
    int code;
    bool shift;
};
constexpr NamedKey kKeys[] = {
    {"tab", key::Tab, false},     {"shift+tab", key::Tab, true}, {"left", key::Left, false},
    {"right", key::Right, false}, {"up", key::Up, false},        {"down", key::Down, false},
    {"enter", key::Enter, false}, {"space", key::Space, false},  {"escape", key::Escape, false},
    {"back", key::Back, false},
};
} // namespace

void Driver::cmdKey(const Call& c) {
    c.need(c.w.size() == 1);
    const NamedKey* k = nullptr;
    for (const NamedKey& row : kKeys)
        if (row.name == c.w[0]) k = &row;
    if (!k) {
        std::string names;
        for (const NamedKey& row : kKeys)
            names += (names.empty() ? "" : ", ") + std::string(row.name);
        throw Failure("unknown key '" + c.w[0] + "' (keys: " + names + ")");
    }
    Input& in = engine_.input();
    const bool back = k->code == key::Escape || k->code == key::Back;
    in.pressKey(k->code, k->shift);
    if (back) in.setBack(true);
    frames(1);
    if (back) in.setBack(false);
}

void Driver::cmdFind(const Call& c) {
    const auto& w = c.w;
    c.need(!w.empty());
    const TypeInfo* t = engine_.registry().find(w[0]);
    if (!t) throw Failure("unknown component type " + w[0]);
    std::string fieldName;
    json want;
    if (w.size() > 1) {
        // Taken raw because words() would break f="a b" at the space. Only the first '=' divides
        // it, so the value may itself contain '='.
        const std::string cond = c.rawAfter(1);
        const auto eq = cond.find('=');
        c.need(eq != std::string::npos);
        fieldName = trim(cond.substr(0, eq));
        if (!t->field(fieldName) && fieldName != "enabled")
            throw Failure(w[0] + " has no field " + fieldName);
        want = parseValue(cond.substr(eq + 1));
    }
    engine_.forEachObject([&](GameObject& o) {
        Component* comp = o.getComponent(w[0]);
        if (!comp) return;
        if (!fieldName.empty()) {
            // Whether a component is enabled is not among its registered fields, so it is read
            // from the component directly. Other fields are compared in their JSON form, where
            // numbers match by value: 1 equals 1.0.
            const json have =
                fieldName == "enabled" ? json(comp->enabled()) : comp->type().field(fieldName)->write(*comp);
            if (have != want) return;
        }
        c.values.push_back(o.path());
    });
}

void Driver::cmdFindTag(const Call& c) {
    c.need(c.w.size() == 1);
    // No check for activity here, unlike Engine::findWithTag(), so inactive objects with the tag
    // are listed too.
    engine_.forEachObject([&](GameObject& o) {
        if (o.tag() == c.w[0]) c.values.push_back(o.path());
    });
}

// Splits "PATH... MEMBER [VALUE...]" where the path may hold spaces: the member is the first
// word after the path that is a plain member or TYPE.NAME of a known type.
Driver::Member Driver::splitMember(const Call& c) {
    const auto& w = c.w;
    c.need(w.size() >= 2);
    for (size_t i = 1; i < w.size(); ++i) {
        const std::string& t = w[i];
        const auto dot = t.find('.');
        const bool plain = t == "active" || t == "position" || t == "worldposition";
        if (!plain && (dot == std::string::npos || !engine_.registry().find(t.substr(0, dot)))) continue;
        std::string p = w[0];
        for (size_t k = 1; k < i; ++k)
            p += " " + w[k];
        if (engine_.findPath(p) || i == 1) return {object(p), t, c.rawAfter(i + 1)};
    }
    throw Failure("expected PATH followed by TYPE.NAME");
}

void Driver::cmdMember(const Call& c) {
    const std::string_view cmd = c.command.name;
    const Member m = splitMember(c);
    if (cmd == "get") c.needOwn(m.value.empty());
    if (cmd == "set") c.needOwn(!m.value.empty());
    if (m.name == "active" || m.name == "position" || m.name == "worldposition") {
        if (cmd == "call") throw Failure("call needs TYPE.OP");
        return objectMember(c, m);
    }
    const auto dot = m.name.find('.');
    const std::string typeName = m.name.substr(0, dot), name = m.name.substr(dot + 1);
    Component* comp = m.object->getComponent(typeName);
    if (!comp) throw Failure("'" + m.object->path() + "' has no " + typeName);
    if (cmd == "call") return callOp(*comp, typeName, name, m.value);
    componentMember(c, *comp, typeName, name, m.value);
}

// active, position or worldposition of the object itself.
void Driver::objectMember(const Call& c, const Member& m) {
    GameObject* o = m.object;
    DriverResolver resolver(engine_);
    if (c.command.name == "get") {
        c.values.push_back(m.name == "active"     ? valueText(o->activeSelf())
                           : m.name == "position" ? valueText(Codec<Vec3>::write(o->localPosition))
                                                  : valueText(Codec<Vec3>::write(o->worldPosition())));
    } else if (m.name == "active") {
        bool on;
        Codec<bool>::read(parseValue(m.value), on, resolver);
        o->setActive(on);
    } else {
        Vec3 p;
        Codec<Vec3>::read(parseValue(m.value), p, resolver);
        if (m.name == "position")
            o->localPosition = p;
        else
            o->setWorldPosition(p);
    }
}

void Driver::callOp(Component& comp, const std::string& typeName, const std::string& name,
                    const std::string& value) {
    const OpInfo* op = comp.type().op(name);
    if (!op) throw Failure(typeName + " has no operation " + name);
    DriverResolver resolver(engine_);
    Arg arg;
    if (!value.empty()) {
        if (op->arg == ArgKind::None) throw Failure(typeName + "." + name + " takes no argument");
        arg = argFromJson(parseValue(value), op->arg, resolver);
    } else if (op->arg != ArgKind::None) {
        throw Failure(typeName + "." + name + " takes a " + argKindName(op->arg) + " argument");
    }
    engine_.call(comp, name, arg);
}

// TYPE.enabled or TYPE.FIELD, read or written.
void Driver::componentMember(const Call& c, Component& comp, const std::string& typeName,
                             const std::string& name, const std::string& value) {
    const bool get = c.command.name == "get";
    DriverResolver resolver(engine_);
    if (name == "enabled") {
        if (get) {
            c.values.push_back(valueText(comp.enabled()));
        } else {
            bool on;
            Codec<bool>::read(parseValue(value), on, resolver);
            comp.setEnabled(on);
        }
        return;
    }
    const FieldInfo* f = comp.type().field(name);
    if (!f) throw Failure(typeName + " has no field " + name);
    if (get)
        c.values.push_back(valueText(f->write(comp)));
    else
        f->read(comp, parseValue(value), resolver);
}

void Driver::cmdScene(const Call& c) {
    c.need(c.w.empty());
    c.values.push_back(engine_.sceneName());
}

void Driver::cmdTime(const Call& c) {
    c.need(c.w.empty());
    char buf[32];
    // Fixed to three decimals, so 1.5 seconds reads "1.500" and answers compare easily as text.
    std::snprintf(buf, sizeof buf, "%.3f", engine_.time());
    c.values.push_back(buf);
}

void Driver::cmdTree(const Call& c) {
    c.need(c.w.empty());
    engine_.forEachObject([&](GameObject& o) {
        // Gives lines such as "PATH [A, B] inactive". The mark reflects the whole chain of
        // parents, not only the object's own switch.
        std::string line = o.path() + " [";
        for (size_t i = 0; i < o.components().size(); ++i)
            line += (i ? ", " : "") + o.components()[i]->type().name;
        line += "]";
        if (!o.activeInHierarchy()) line += " inactive";
        c.values.push_back(line);
    });
}

void Driver::cmdSeed(const Call& c) {
    c.need(c.w.size() == 1);
    const auto n = c.w[0].find_first_not_of("0123456789");
    // Any 19 digits fit an unsigned 64-bit number, whose largest value has 20, so the conversion
    // cannot overflow. The digit check also refuses signs, which stoull would accept.
    if (n != std::string::npos || c.w[0].size() > 19) throw Failure("seed must be a whole number from 0");
    engine_.random().reseed(std::stoull(c.w[0]));
}

void Driver::cmdQuit(const Call& c) {
    c.need(c.w.empty());
    // done_ tells whoever feeds the driver to stop reading, while quit() makes frames() stop
    // stepping. Its trace line still appears in this answer.
    done_ = true;
    engine_.quit();
}

} // namespace engine
