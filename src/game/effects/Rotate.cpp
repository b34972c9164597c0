/*
 * Turns its entity in place about the vertical axis, scaling the step by the frame time so the
 * speed does not depend on the frame rate.
 */
#include "game/effects/Rotate.h"

#include "engine/core/Runtime.h"

namespace velmora {

void Rotate::onFrame() {
    transform().rotateAround(transform().position(), glm::vec3(0, 1, 0),
                             degreesPerSecond * static_cast<float>(runtime().time().delta));
}

}  // namespace velmora
