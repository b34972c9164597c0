#pragma once
#include <memory>

#include "engine/core/Entity.h"
#include "engine/render/Material.h"
#include "game/data/Tuning.h"

namespace velmora {

class BallController;
class InputManager;
class PlayerManager;

// What a level template wires its players to: the scene's ball, input and managers.
struct LevelContext {
    Tuning tuning;
    engine::Handle<engine::Entity> ball;
    engine::Handle<BallController> ballController;
    engine::Handle<InputManager> input;
    engine::Handle<PlayerManager> players;
    engine::Handle<engine::Entity> goalPoint;  // set while the level root is built
    // The worn kit, which every mate's shirt and socks draw with; none keeps the team's paint.
    std::shared_ptr<const engine::Material> kitMaterial;
};

}  // namespace velmora
