#pragma once
#include "engine/core/Prefab.h"

namespace velmora {

// The rate dialog, registered among the built-in resources under the name the reward callback
// hub asks for: a dimmed backdrop that takes every touch, the title, five stars, a note shown for
// a high rating, and the rate and later buttons.
engine::Prefab rateDialogTemplate();

}  // namespace velmora
