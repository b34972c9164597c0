#pragma once
#include <map>
#include <string>

#include "engine/core/Prefab.h"

namespace engine {

// The application's built-in resources: templates found by name. The scenes register what the
// game's code asks for by name; a name nobody registered gives an empty template.
class Resources {
  public:
    // Under its own name, replacing one registered before.
    void add(Prefab prefab) { byName_[prefab.name()] = std::move(prefab); }
    Prefab load(const std::string& name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? Prefab() : it->second;
    }

  private:
    std::map<std::string, Prefab> byName_;
};

}  // namespace engine
