#pragma once
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Entity;

// Every component of one type in the runtime, in entity order and then component order, whatever
// their entities' active state: what a scan of the whole scene would find before its filters.
// A scan costs a dynamic_cast per component of the scene, and a failed one compares type names,
// so the answer is kept per type until the set of entities or components changes (the runtime
// counts those changes in a version number). Active state is filtered by the caller each time.
class ComponentIndex {
  public:
    template <class T>
    using Matches = std::vector<std::pair<const Entity*, T*>>;

    // Everything of type T as of structure version `version`; `scan` fills a list afresh when the
    // one kept is older.
    template <class T, class Scan>
    const Matches<T>& of(std::uint64_t version, Scan scan) {
        auto& slot = lists_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<List<T>>();
        auto& list = static_cast<List<T>&>(*slot);
        if (list.version != version) {
            list.matches.clear();
            scan(list.matches);
            list.version = version;
        }
        return list.matches;
    }

    void clear() { lists_.clear(); }

  private:
    struct ListBase {
        virtual ~ListBase() = default;
        std::uint64_t version = ~std::uint64_t{0};
    };
    template <class T>
    struct List : ListBase {
        Matches<T> matches;
    };
    std::unordered_map<std::type_index, std::unique_ptr<ListBase>> lists_;
};

}  // namespace engine
