#pragma once
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/core/Entity.h"

namespace velmora {

// Paint per slot of the shared humanoid rig ("shirt", "shorts", "socks", "skin", "hair",
// "boots"); a slot left out is drawn grey.
using HumanoidPaint = std::map<std::string, glm::vec4>;

// Builds the rig's bones (named as the animations name them) under `player`, each drawing its
// solid in its slot's paint, so the player's Animator poses them.
void buildHumanoidBody(engine::Runtime& runtime, engine::Entity& player, const HumanoidPaint& paint);

}  // namespace velmora
