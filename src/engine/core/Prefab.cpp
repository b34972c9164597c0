#include "engine/core/Prefab.h"

#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"

namespace engine {

Entity& Prefab::instantiate(Runtime& runtime, const glm::vec3& position, const glm::quat& rotation,
                            Entity* parent) const {
    if (!build_) throw std::logic_error("instantiating an empty template");
    // The copy wakes only once it stands at its pose, as an editor-made object would.
    ActivationBatch batch(runtime);
    Entity& e = build_(runtime);
    if (parent) e.setParent(parent, false);
    e.transform().setPosition(position);
    e.transform().setRotation(rotation);
    return e;
}

}  // namespace engine
