/*
 * Keeps component types by name and by C++ type, and looks up their fields and operations. Types
 * are inserted first, then finalize copies inherited members into each type, so lookups afterwards
 * need no walk up the base chain. Bindings build on this: reading one queues the target lookup for
 * later, and firing one finds the operation by name again.
 */
#include "registry.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

bool TypeInfo::isA(std::string_view typeName) const {
    if (name == typeName) return true;
    for (auto* b : bases)
        if (b->name == typeName) return true;
    return false;
}

void Registry::insert(std::unique_ptr<TypeInfo> info) {
    if (byName_.count(info->name) || byType_.count(info->cppType))
        throw std::logic_error("component type registered twice: " + info->name);
    // Taken while info still owns the object, since the move below empties it. The address stays
    // valid because byName_ holds each TypeInfo through a pointer.
    byType_[info->cppType] = info.get();
    byName_[info->name] = std::move(info);
}

void Registry::finalize() {
    // Base members first, so a derived type may redeclare a name to override it.
    std::map<const TypeInfo*, bool> done;
    std::function<void(TypeInfo&)> link = [&](TypeInfo& t) {
        // Types reach link both from the loop below and through their derived types; a second
        // merge would add the same bases and members again.
        if (done[&t]) return;
        done[&t] = true;
        std::vector<FieldInfo> fields;
        std::vector<OpInfo> ops;
        for (auto bt : t.baseTypes) {
            auto it = byType_.find(bt);
            if (it == byType_.end())
                throw std::logic_error(t.name + " names a base type that is not registered");
            TypeInfo& b = *it->second;
            link(b);
            t.bases.push_back(&b);
            for (auto* bb : b.bases)
                t.bases.push_back(bb);
            for (auto& f : b.fields)
                if (!t.field(f.name)) fields.push_back(f);
            for (auto& o : b.ops)
                if (!t.op(o.name)) ops.push_back(o);
        }
        // Inherited members go in front of the type's own. With base fields a and b and an own
        // field b, the result is a, then the type's b. If two bases share a name, lookup finds the
        // one from the base listed first.
        t.fields.insert(t.fields.begin(), fields.begin(), fields.end());
        t.ops.insert(t.ops.begin(), ops.begin(), ops.end());
    };
    for (auto& [n, t] : byName_)
        link(*t);
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

void Registry::runEngineStartHooks() const {
    for (auto& f : resets_)
        f();
}

void Registry::unregistered(const char* cppName) {
    std::fprintf(stderr, "component type %s is used but not registered\n", cppName);
    std::abort();
}

} // namespace engine

#include "engine.h"

namespace engine {

bool Binding::fire() const {
    GameObject* t = target.get();
    if (!t) {
        if (Engine::running()) Engine::current().error("button binding " + op + " has no target");
        return false;
    }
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
    // The target may not be built yet, so the lookup waits. The lambda holds b and r by reference,
    // so both must stay in place until it runs; path and arg are copies.
    r.defer([&b, &r, path = j["target"], arg] {
        std::string err;
        GameObject* t = path.is_string() ? r.resolve(path.get<std::string>(), err) : nullptr;
        if (!t) throw ValueError(err.empty() ? "binding without a target" : err);
        b.target = t;
        for (auto& c : t->components())
            if (const OpInfo* op = c->type().op(b.op)) {
                // Converted only now because op->arg, the kind the operation takes, is known once
                // the component is found.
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
