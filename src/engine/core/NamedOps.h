#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class Component;

// The argument of a named operation: none, an int or a text (what clip events and buttons carry).
struct OpArg {
    std::variant<std::monostate, int, std::string> value;
    OpArg() = default;
    OpArg(int i) : value(i) {}
    OpArg(std::string s) : value(std::move(s)) {}
    OpArg(const char* s) : value(std::string(s)) {}
};

// Per-class table from operation name to member function.
class OpTable {
  public:
    using Fn = std::function<void(Component&, const OpArg&)>;

    template <class C>
    struct Entry {
        std::string name;
        Fn fn;
        Entry(std::string n, void (C::*m)())
            : name(std::move(n)), fn([m](Component& c, const OpArg&) { (static_cast<C&>(c).*m)(); }) {}
        Entry(std::string n, void (C::*m)(int))
            : name(std::move(n)), fn([m](Component& c, const OpArg& a) {
                  const int* i = std::get_if<int>(&a.value);
                  (static_cast<C&>(c).*m)(i ? *i : 0);
              }) {}
        Entry(std::string n, void (C::*m)(std::string))
            : name(std::move(n)), fn([m](Component& c, const OpArg& a) {
                  const std::string* s = std::get_if<std::string>(&a.value);
                  (static_cast<C&>(c).*m)(s ? *s : std::string());
              }) {}
        Entry(std::string n, void (C::*m)(const std::string&))
            : name(std::move(n)), fn([m](Component& c, const OpArg& a) {
                  const std::string* s = std::get_if<std::string>(&a.value);
                  (static_cast<C&>(c).*m)(s ? *s : std::string());
              }) {}
    };

    OpTable() = default;
    template <class C>
    static OpTable of(std::initializer_list<Entry<C>> entries, const OpTable* base = nullptr) {
        OpTable t;
        if (base) t.ops_ = base->ops_;
        for (auto& e : entries) t.ops_[e.name] = e.fn;
        return t;
    }

    const Fn* find(std::string_view name) const {
        auto it = ops_.find(std::string(name));
        return it == ops_.end() ? nullptr : &it->second;
    }

  private:
    std::unordered_map<std::string, Fn> ops_;
};

}  // namespace engine
