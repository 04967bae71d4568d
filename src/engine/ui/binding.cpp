/*
 * Turns a scene's JSON binding into a call made by operation name. Reading checks the shape at
 * once but leaves target and argument to a deferred step, since the target may not be built yet;
 * firing looks the operation up again each time.
 */
#include "binding.h"

#include "../engine.h"

namespace engine {

bool Binding::fire() const {
    GameObject* t = target.get();
    if (!t) {
        if (Engine::running()) Engine::current().error("button binding " + op + " has no target");
        return false;
    }
    // Component order decides: the first one declaring the operation gets the call, and its result
    // is returned.
    for (auto& c : t->components())
        if (c->type().op(op)) return t->engine().call(*c, op, arg);
    t->engine().error("no component on '" + t->path() + "' has operation " + op);
    return false;
}

void Codec<Binding>::read(const json& j, Binding& b, RefResolver& r) {
    if (!j.is_object() || !j.contains("target") || !j.contains("op") || !j["op"].is_string())
        throw ValueError("expected a binding {\"target\": PATH, \"op\": NAME}, got " + j.dump());
    for (auto& [k, v] : j.items())
        if (k != "target" && k != "op" && k != "arg")
            throw ValueError("binding has unknown key \"" + k + "\"");
    b.op = j["op"].get<std::string>();
    json arg = j.value("arg", json());
    // Path and argument are copied, but b is held by reference, so it must stay at the same
    // address until the deferred step runs.
    r.defer([&b, &r, path = j["target"], arg] {
        std::string err;
        GameObject* t = path.is_string() ? r.resolve(path.get<std::string>(), err) : nullptr;
        if (!t) throw ValueError(err.empty() ? "binding without a target" : err);
        b.target = t;
        for (auto& c : t->components())
            if (const OpInfo* op = c->type().op(b.op)) {
                // The operation's declared argument type steers the conversion, so the component
                // must be found first.
                b.arg = arg.is_null() ? Arg{} : argFromJson(arg, op->arg, r);
                return;
            }
        throw ValueError("no component on '" + path.get<std::string>() + "' has operation " + b.op);
    });
}

json Codec<Binding>::write(const Binding& b) {
    return json{{"target", objectToJson(b.target.get())}, {"op", b.op}};
}

} // namespace engine
