/*
 * Checks and converts JSON for fields and operation arguments, and turns arguments back into text.
 * argFromJson() hands plain values to the Codec readers, whose numbers pass through checkNumber(),
 * while vectors and colours share readFloats(). Input that does not fit is thrown as ValueError,
 * with a message meant to be extended by the reader that knows where the value stood.
 */
#include "value.h"

#include "registry.h"
#include "trace.h"

#include <cmath>
#include <cstdio>

namespace engine {

const char* argKindName(ArgKind k) {
    switch (k) {
    case ArgKind::None:
        return "none";
    case ArgKind::Int:
        return "int";
    case ArgKind::Float:
        return "float";
    case ArgKind::Bool:
        return "bool";
    case ArgKind::String:
        return "string";
    case ArgKind::Object:
        return "object";
    }
    // Reached only by a value outside the enum. With no default label, a compiler that checks enum
    // switches can point out a kind added to ArgKind but not here.
    return "?";
}

std::string describeArg(const Arg& a) {
    struct V {
        std::string operator()(std::monostate) const { return "no argument"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        // Dumped as JSON, so a string is quoted and escaped: the text "null" stays distinct from a
        // null object.
        std::string operator()(const std::string& s) const { return json(s).dump(); }
        std::string operator()(GameObject* o) const { return o ? o->path() : "null"; }
    };
    return std::visit(V{}, a);
}

void checkNumber(const json& j, double lo, double hi, bool whole) {
    if (!j.is_number()) throw ValueError("expected a number, got " + j.dump());
    // The test is on how the JSON holds the number, not its value: 3.0 is stored as floating point
    // and is refused where 3 is accepted.
    if (whole && !j.is_number_integer()) throw ValueError("expected a whole number, got " + j.dump());
    // Compared as the JSON holds it: a 64-bit whole number is exact, a double may be inf.
    const bool in = j.is_number_unsigned() ? double(j.get<uint64_t>()) <= hi
                    : j.is_number_integer()
                        ? double(j.get<int64_t>()) >= lo && double(j.get<int64_t>()) <= hi
                        : std::isfinite(j.get<double>()) && j.get<double>() >= lo && j.get<double>() <= hi;
    // The second message prints hi alone, so the range for numbers that need not be whole has to
    // be symmetrical about zero.
    if (!in)
        throw ValueError(whole
                             ? "expected a whole number from " + formatNumber(lo) + " to " +
                                   formatNumber(hi) + ", got " + j.dump()
                             : "a number must lie within +-" + std::to_string(int(hi)) + ", got " + j.dump());
}

// Fills n consecutive floats from out; callers pass a struct's first member, so the order of its
// members must match the JSON order. Each item is stored as soon as it passes: a bad third item
// throws with the first two already replaced.
void readFloats(const json& j, float* out, int n, const char* what) {
    if (!j.is_array() || int(j.size()) != n)
        throw ValueError(std::string("expected ") + what + ", got " + j.dump());
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number()) throw ValueError(std::string("expected ") + what + ", got " + j.dump());
        // Places and sizes live on a 1080-unit canvas; far past it is a fault, not a picture.
        const double d = j[i].get<double>();
        if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate)
            throw ValueError(std::string("each of ") + what + " must lie within +-" +
                             std::to_string(int(kMaxCoordinate)) + ", got " + j.dump());
        out[i] = float(d);
    }
}

void Codec<Vec3>::read(const json& j, Vec3& v, RefResolver&) {
    // The short form sets z to 0 instead of keeping the old one. Any other length falls to the
    // three-number read, which throws naming both forms.
    if (j.is_array() && j.size() == 2) {
        readFloats(j, &v.x, 2, "[x, y] or [x, y, z]");
        v.z = 0;
    } else {
        readFloats(j, &v.x, 3, "[x, y] or [x, y, z]");
    }
}

void Codec<Color>::read(const json& j, Color& c, RefResolver&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r, g, b, a = 255;
        // The length is checked as well because sscanf ignores what follows its last field and
        // would accept "#ff8000zz". For "#ff8000" a keeps its 255, giving 1, 0.502, 0 and an alpha
        // of 1.
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
        if (!ok) throw ValueError("expected a colour \"#rrggbb\", got " + j.dump());
        c = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
        return;
    }
    if (j.is_array() && j.size() == 3) {
        readFloats(j, &c.r, 3, "[r, g, b]");
        c.a = 1;
        return;
    }
    readFloats(j, &c.r, 4, "[r, g, b, a] or \"#rrggbb\"");
}

std::string typeNameOf(const Component& c) {
    return c.type().name;
}

// Writes the path form that references are read from, and null for no object, so a saved reference
// can be read again.
json objectToJson(const GameObject* o) {
    return o ? json(o->path()) : json(nullptr);
}

bool argFits(const Arg& a, ArgKind k) {
    switch (k) {
    case ArgKind::None:
        return true; // an argument to an operation without one is ignored
    case ArgKind::Int:
        return std::holds_alternative<int>(a);
    case ArgKind::Float:
        // A whole number fits a float operation and ArgOf<float>::take() converts it; a float does
        // not fit an int one.
        return std::holds_alternative<float>(a) || std::holds_alternative<int>(a);
    case ArgKind::Bool:
        return std::holds_alternative<bool>(a);
    case ArgKind::String:
        return std::holds_alternative<std::string>(a);
    case ArgKind::Object:
        // Tests which type is held, not the pointer, so a null object fits while no argument at
        // all does not.
        return std::holds_alternative<GameObject*>(a);
    }
    return false;
}

Arg argFromJson(const json& j, ArgKind k, RefResolver& r) {
    switch (k) {
    case ArgKind::None:
        return std::monostate{};
    case ArgKind::Int: {
        int v;
        Codec<int>::read(j, v, r);
        return v;
    }
    case ArgKind::Float: {
        float v;
        Codec<float>::read(j, v, r);
        return v;
    }
    case ArgKind::Bool: {
        bool v;
        Codec<bool>::read(j, v, r);
        return v;
    }
    case ArgKind::String: {
        std::string v;
        Codec<std::string>::read(j, v, r);
        return v;
    }
    case ArgKind::Object: {
        // A typed null keeps the result an object argument, distinct from the monostate that means
        // no argument.
        if (j.is_null()) return static_cast<GameObject*>(nullptr);
        if (!j.is_string()) throw ValueError("expected an object path, got " + j.dump());
        std::string err;
        // Resolved at once, not deferred like a Ref field, so the objects must already exist when
        // an argument is read.
        GameObject* o = r.resolve(j.get<std::string>(), err);
        if (!o) throw ValueError(err);
        return o;
    }
    }
    return std::monostate{};
}

} // namespace engine
