#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

// Wiring that needs the whole level in place (the players are built after the pickups): each
// step runs once, on the level root, before the level's first frame.
class LevelBuiltHook : public engine::Component {
  public:
    using Step = std::function<void(engine::Entity& levelRoot)>;
    std::vector<Step> steps;

    void onStart() override;
};

}  // namespace velmora
