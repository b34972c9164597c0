#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/HumanoidRig.h"
#include "engine/core/Entity.h"
#include "engine/render/Material.h"

namespace velmora {

// Paint per slot of the shared humanoid rig ("shirt", "shorts", "socks", "skin", "hair",
// "boots"); a slot left out is drawn grey.
using HumanoidPaint = std::map<std::string, glm::vec4>;
// Slots drawn with a look several bodies share (a team's kit), in place of their paint.
using SharedPaint = std::map<std::string, std::shared_ptr<const engine::Material>>;

// The humanoid rig shared by every player, read once from assets/animation/humanoid.json.
const engine::HumanoidRig& humanoidRig();

// Builds the rig's bones as entities named after them under `owner` (where an Animator finds
// them), each drawing its solid in the colour of its paint slot.
engine::Entity& buildHumanoidBody(engine::Runtime& runtime, engine::Entity& owner, const HumanoidPaint& slotColours,
                                  const SharedPaint& sharedSlots = {});

}  // namespace velmora
