#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace velmora {

// Places the level's key at one of several points, chosen uniformly when the level starts.
class KeySpownerScript : public engine::Component {
  public:
    std::vector<engine::Handle<engine::Entity>> keyTransforms;  // at least one
    engine::Prefab Keyprefab;

    void onStart() override;
};

}  // namespace velmora
