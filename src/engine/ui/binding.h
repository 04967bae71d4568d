#pragma once
// A button's call: an operation of the target object's components, by name, as a
// scene writes it: { "target": PATH, "op": NAME [, "arg": VALUE] }. Buttons, relays
// and drop surfaces carry them.
#include "../registry.h"

#include <string>

namespace engine {

struct Binding {
    Ref<GameObject> target;
    std::string op;
    Arg arg;
    // Calls the first component of the target that declares op; false if it cannot.
    bool fire() const;
};

template <> struct Codec<Binding> {
    static void read(const json& j, Binding& b, RefResolver& r);
    static json write(const Binding& b);
};

} // namespace engine
