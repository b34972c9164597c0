#pragma once
#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Entity.h"

namespace engine {
class Runtime;
}

namespace velmora {

// The goal replay's cameras, in the order the replay cuts between them: a high view from the
// side of the pitch and a view from behind the ball toward the goal. Both ride with the ball
// (held short of the stands) and keep it in view low in the picture, below the result panel, so the
// players around it come into the picture as the move goes on. They rest below every gameplay camera until the replay
// raises one.
std::vector<engine::Handle<engine::VirtualCamera>> buildReplayCameras(engine::Runtime& runtime, engine::Entity& ball);

}  // namespace velmora
