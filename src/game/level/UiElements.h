#pragma once
#include "engine/core/Entity.h"

namespace velmora {

// The six screen panels of the game scene.
struct UiElements {
    engine::Handle<engine::Entity> mainMenuPanel;
    engine::Handle<engine::Entity> customizePanel;
    engine::Handle<engine::Entity> gamePlayPanel;
    engine::Handle<engine::Entity> levelPassedPanel;
    engine::Handle<engine::Entity> chestboxPanel;
    engine::Handle<engine::Entity> levelFailedPanel;
};

}  // namespace velmora
