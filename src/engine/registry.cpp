/*
 * Stores component types and answers lookups by name or C++ type. insert puts each type in an
 * owning map by name and a raw-pointer map by C++ type; finalize then copies inherited fields and
 * operations into the derived types, so a search of one TypeInfo also covers its bases. Run
 * finalize after the last add and before such lookups, since it grows the vectors that field and
 * op return pointers into.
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
    // The raw pointer is taken before ownership moves into byName_ on the next line; both maps
    // then refer to the same object.
    byType_[info->cppType] = info.get();
    byName_[info->name] = std::move(info);
}

void Registry::finalize() {
    // Base members first, so a derived type may redeclare a name to override it.
    std::map<const TypeInfo*, bool> done;
    std::function<void(TypeInfo&)> link = [&](TypeInfo& t) {
        // Marking a type before its bases are linked keeps one shared by several derived types
        // from being linked twice. The map is local, so a second finalize would append the bases
        // again.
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
            // Inherited fields wait in a local list, so t.field sees just the type's own here. If
            // two bases give one name, both are copied and lookup finds the first.
            for (auto& f : b.fields)
                if (!t.field(f.name)) fields.push_back(f);
            for (auto& o : b.ops)
                if (!t.op(o.name)) ops.push_back(o);
        }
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
