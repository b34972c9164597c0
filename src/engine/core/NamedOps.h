#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/core/Entity.h"

namespace engine {

class Component;

// The argument of a named operation: none, an int, a text (what clip events and buttons carry)
// or a scene object (a button that opens the panel it names). An object argument is held by
// handle, so an operation bound to a panel that has since been destroyed receives nullptr.
struct OpArg {
    enum class Kind { None, Int, Text, Object };

    std::variant<std::monostate, int, std::string, Handle<Entity>> value;
    OpArg() = default;
    OpArg(int i) : value(i) {}
    OpArg(std::string s) : value(std::move(s)) {}
    OpArg(const char* s) : value(std::string(s)) {}
    OpArg(Entity& object) : value(Handle<Entity>(&object)) {}

    Kind kind() const { return static_cast<Kind>(value.index()); }
    // The named object while it lives; nullptr when destroyed or when this is no object argument.
    Entity* object() const {
        const Handle<Entity>* h = std::get_if<Handle<Entity>>(&value);
        return h ? h->get() : nullptr;
    }
    static const char* kindName(Kind kind) {
        switch (kind) {
            case Kind::None: return "no argument";
            case Kind::Int: return "an int";
            case Kind::Text: return "a text";
            case Kind::Object: return "an object";
        }
        return "an unknown argument";
    }
};

// Per-class table from operation name to member function, with the kind of argument each takes.
class OpTable {
  public:
    using Fn = std::function<void(Component&, const OpArg&)>;

    template <class C>
    struct Entry {
        std::string name;
        Fn fn;
        OpArg::Kind takes = OpArg::Kind::None;
        Entry(std::string n, void (C::*m)())
            : name(std::move(n)), fn([m](Component& c, const OpArg&) { (static_cast<C&>(c).*m)(); }) {}
        Entry(std::string n, void (C::*m)(int))
            : name(std::move(n)),
              fn([m](Component& c, const OpArg& a) {
                  const int* i = std::get_if<int>(&a.value);
                  (static_cast<C&>(c).*m)(i ? *i : 0);
              }),
              takes(OpArg::Kind::Int) {}
        Entry(std::string n, void (C::*m)(std::string))
            : name(std::move(n)),
              fn([m](Component& c, const OpArg& a) {
                  const std::string* s = std::get_if<std::string>(&a.value);
                  (static_cast<C&>(c).*m)(s ? *s : std::string());
              }),
              takes(OpArg::Kind::Text) {}
        Entry(std::string n, void (C::*m)(const std::string&))
            : name(std::move(n)),
              fn([m](Component& c, const OpArg& a) {
                  const std::string* s = std::get_if<std::string>(&a.value);
                  (static_cast<C&>(c).*m)(s ? *s : std::string());
              }),
              takes(OpArg::Kind::Text) {}
        Entry(std::string n, void (C::*m)(Entity*))
            : name(std::move(n)),
              fn([m](Component& c, const OpArg& a) { (static_cast<C&>(c).*m)(a.object()); }),
              takes(OpArg::Kind::Object) {}
    };

    OpTable() = default;
    template <class C>
    static OpTable of(std::initializer_list<Entry<C>> entries, const OpTable* base = nullptr) {
        OpTable t;
        if (base) t.ops_ = base->ops_;
        for (auto& e : entries) t.ops_[e.name] = {e.fn, e.takes};
        return t;
    }

    const Fn* find(std::string_view name) const {
        auto it = ops_.find(std::string(name));
        return it == ops_.end() ? nullptr : &it->second.fn;
    }
    // The kind of argument the operation takes; None also for an unknown name.
    OpArg::Kind takes(std::string_view name) const {
        auto it = ops_.find(std::string(name));
        return it == ops_.end() ? OpArg::Kind::None : it->second.takes;
    }

    // Why binding `argument` to the operation cannot work, or empty when it can. An operation
    // that takes an int or a text reads a missing one as 0 or "" (clip events rely on that), but
    // an object it is handed must be the kind it takes, and an object operation needs its object:
    // either mistake would only show as a click that does nothing.
    std::string argumentProblem(std::string_view name, const OpArg& argument) const {
        const OpArg::Kind want = takes(name);
        const OpArg::Kind got = argument.kind();
        if (want == OpArg::Kind::Object && got != OpArg::Kind::Object)
            return "takes an object but is bound with " + std::string(OpArg::kindName(got));
        if (want == OpArg::Kind::Object && !argument.object()) return "is bound to an object that no longer exists";
        if (got == OpArg::Kind::Object && want != OpArg::Kind::Object)
            return "takes " + std::string(OpArg::kindName(want)) + " but is bound with an object";
        return {};
    }

  private:
    struct Op {
        Fn fn;
        OpArg::Kind takes;
    };
    std::unordered_map<std::string, Op> ops_;
};

}  // namespace engine
