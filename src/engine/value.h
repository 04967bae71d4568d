#pragma once
// Conversion of field values and operation arguments to and from JSON, the one
// value language of scene files, templates and the driver.
#include "object.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using json = nlohmann::json;

// Argument of an operation called by name: none, int, float, bool, string or scene object.
using Arg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;
enum class ArgKind { None, Int, Float, Bool, String, Object };
const char* argKindName(ArgKind k);
std::string describeArg(const Arg& a);

// Thrown while reading a value; the reader adds where it happened.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Resolves object paths for reference fields. Scene files resolve after every
// object is built; the driver resolves at once.
class RefResolver {
  public:
    virtual ~RefResolver() = default;
    // Returns the object at path, or nullptr with err set.
    virtual GameObject* resolve(const std::string& path, std::string& err) = 0;
    // Runs fix once references can be resolved; fix throws ValueError on failure.
    virtual void defer(std::function<void()> fix) = 0;
};

template <class T, class = void> struct Codec;

// Vectors from data: finite, and within a hundred canvases of the centre.
inline constexpr double kMaxCoordinate = 100000;
// A number from data: a whole number within its type, or a finite one within +-kMaxCoordinate
// (sizes, speeds, times and angles alike: nothing real comes near).
void checkNumber(const json& j, double lo, double hi, bool whole);

template <class T> struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void read(const json& j, T& out, RefResolver&) {
        if constexpr (std::is_integral_v<T>)
            checkNumber(j, double(std::numeric_limits<T>::lowest()), double(std::numeric_limits<T>::max()),
                        true);
        else
            checkNumber(j, -kMaxCoordinate, kMaxCoordinate, false);
        out = j.get<T>();
    }
    static json write(const T& v) { return v; }
};
template <> struct Codec<bool> {
    static void read(const json& j, bool& out, RefResolver&) {
        if (!j.is_boolean()) throw ValueError("expected true or false, got " + j.dump());
        out = j.get<bool>();
    }
    static json write(bool v) { return v; }
};
template <> struct Codec<std::string> {
    static void read(const json& j, std::string& out, RefResolver&) {
        if (!j.is_string()) throw ValueError("expected a string, got " + j.dump());
        out = j.get<std::string>();
    }
    static json write(const std::string& v) { return v; }
};

void readFloats(const json& j, float* out, int n, const char* what);
template <> struct Codec<Vec2> {
    static void read(const json& j, Vec2& v, RefResolver&) { readFloats(j, &v.x, 2, "[x, y]"); }
    static json write(Vec2 v) { return json::array({v.x, v.y}); }
};
template <> struct Codec<Vec3> {
    static void read(const json& j, Vec3& v, RefResolver&);
    static json write(Vec3 v) { return json::array({v.x, v.y, v.z}); }
};
template <> struct Codec<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa"
    static void read(const json& j, Color& c, RefResolver&);
    static json write(Color c) { return json::array({c.r, c.g, c.b, c.a}); }
};

template <class T> struct Codec<std::vector<T>> {
    static void read(const json& j, std::vector<T>& out, RefResolver& r) {
        if (!j.is_array()) throw ValueError("expected a list, got " + j.dump());
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                Codec<T>::read(j[i], out[i], r);
            } catch (const ValueError& e) {
                throw ValueError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static json write(const std::vector<T>& v) {
        json a = json::array();
        for (auto& x : v)
            a.push_back(Codec<T>::write(x));
        return a;
    }
};

std::string typeNameOf(const Component& c);
json objectToJson(const GameObject* o);

template <> struct Codec<Ref<GameObject>> {
    static void read(const json& j, Ref<GameObject>& out, RefResolver& r) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) throw ValueError("expected an object path, got " + j.dump());
        r.defer([&out, &r, path = j.get<std::string>()] {
            std::string err;
            GameObject* o = r.resolve(path, err);
            if (!o) throw ValueError(err);
            out = o;
        });
    }
    static json write(const Ref<GameObject>& v) { return objectToJson(v.get()); }
};

// A reference to a component: the path of its object; the object must carry one of type T.
template <class T> struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(const json& j, Ref<T>& out, RefResolver& r) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) throw ValueError("expected an object path, got " + j.dump());
        r.defer([&out, &r, path = j.get<std::string>()] {
            std::string err;
            GameObject* o = r.resolve(path, err);
            if (!o) throw ValueError(err);
            T* c = o->getComponent<T>();
            if (!c) throw ValueError("object '" + path + "' has no component of the referenced type");
            out = c;
        });
    }
    static json write(const Ref<T>& v) { return objectToJson(v.get() ? &v.get()->gameObject() : nullptr); }
};

// Argument conversion for operations called by name.
template <class A> struct ArgOf;
template <> struct ArgOf<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int take(const Arg& a) {
        return std::holds_alternative<int>(a) ? std::get<int>(a) : int(std::get<float>(a));
    }
};
template <> struct ArgOf<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float take(const Arg& a) {
        return std::holds_alternative<float>(a) ? std::get<float>(a) : float(std::get<int>(a));
    }
};
template <> struct ArgOf<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool take(const Arg& a) { return std::get<bool>(a); }
};
template <> struct ArgOf<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::string take(const Arg& a) { return std::get<std::string>(a); }
};
template <> struct ArgOf<GameObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static GameObject* take(const Arg& a) { return std::get<GameObject*>(a); }
};

// Whether an argument can be passed to an operation of the given kind.
bool argFits(const Arg& a, ArgKind k);
// Reads an argument of kind k from JSON (objects by path through r).
Arg argFromJson(const json& j, ArgKind k, RefResolver& r);

} // namespace engine
