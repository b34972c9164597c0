#pragma once
#include <memory>

#include "engine/core/Entity.h"

namespace velmora {

struct CustomizationData;

// Builds the customisation shop into its panel: the tabs, the pages of cards, the page arrows,
// the message panel, and the 3D preview's template (set on `data`).
void buildCustomizeScreen(engine::Runtime& rt, engine::Entity& panel, const std::shared_ptr<CustomizationData>& data,
                          float ballRadius);

}  // namespace velmora
