#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks its entity for the ReplayModule: its transform and active flag are recorded and played back.
class ReplayTarget : public Component {};

}  // namespace engine
