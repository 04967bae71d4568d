#pragma once
// The registry of component types: each type registers, once, under its name,
// the fields that scene files may set and the operations that buttons, delayed
// calls, named messages and the driver may call.
//
//   void Mover::describe(Describe<Mover>& d) {
//       d.field("speed", &Mover::speed).op("Jump", &Mover::Jump);
//   }
//   registry.add<Mover>("Mover");
#include "value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const json&, RefResolver&)> read; // throws ValueError
    std::function<json(const Component&)> write;
    // A scene must give it: an empty reference, list or text is a load error.
    bool required = false;
};

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::vector<std::type_index> baseTypes;
    std::vector<const TypeInfo*> bases; // every registered ancestor, nearest first

    const FieldInfo* field(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
    bool isA(std::string_view typeName) const;
};

template <class T> class Describe {
  public:
    explicit Describe(TypeInfo& info) : info_(info) {}

    // A member of T or of a base class that T's family shares.
    template <class M, class B> Describe& field(const char* name, M B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        info_.fields.push_back(
            {name,
             [member](Component& c, const json& j, RefResolver& r) {
                 Codec<M>::read(j, static_cast<T&>(c).*member, r);
             },
             [member](const Component& c) { return Codec<M>::write(static_cast<const T&>(c).*member); }});
        return *this;
    }
    // Marks the field just described as one every scene must give.
    Describe& required() {
        if (!info_.fields.empty()) info_.fields.back().required = true;
        return *this;
    }
    template <class B> Describe& op(const char* name, void (B::*fn)()) {
        static_assert(std::is_base_of_v<B, T>);
        info_.ops.push_back(
            {name, ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class A, class B> Describe& op(const char* name, void (B::*fn)(A)) {
        static_assert(std::is_base_of_v<B, T>);
        using V = std::remove_cvref_t<A>;
        info_.ops.push_back({name, ArgOf<V>::kind, [fn](Component& c, const Arg& a) {
                                 (static_cast<T&>(c).*fn)(ArgOf<V>::take(a));
                             }});
        return *this;
    }
    // Inherits the fields and operations a registered base class declares.
    template <class B> Describe& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.baseTypes.push_back(typeid(B));
        return *this;
    }

  private:
    TypeInfo& info_;
};

class Registry {
  public:
    template <class T> void add(const std::string& name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->cppType = typeid(T);
        if constexpr (!std::is_abstract_v<T>) info->make = [] { return std::make_unique<T>(); };
        Describe<T> d(*info);
        T::describe(d);
        insert(std::move(info));
    }
    // Types without fields or operations of their own.
    template <class T> void addPlain(const std::string& name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->cppType = typeid(T);
        if constexpr (!std::is_abstract_v<T>) info->make = [] { return std::make_unique<T>(); };
        insert(std::move(info));
    }
    // Links bases into derived types; call once every type is added.
    void finalize();

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index t) const;
    template <class T> const TypeInfo& of() const {
        const TypeInfo* t = find(typeid(T));
        if (!t) unregistered(typeid(T).name());
        return *t;
    }
    const std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& all() const { return byName_; }

    // Run each time an engine starts, to reset the statics game code keeps.
    void onEngineStart(std::function<void()> f) { resets_.push_back(std::move(f)); }
    void runEngineStartHooks() const;

  private:
    void insert(std::unique_ptr<TypeInfo> info);
    [[noreturn]] static void unregistered(const char* cppName);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    std::vector<std::function<void()>> resets_;
};

} // namespace engine
