/*
 * Steps the particles of each active, enabled system once per frame, passing dt on as a float.
 */
#include "engine/render/ParticleModule.h"

#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleModule::onFrame(Runtime& runtime, double dt) {
    for (ParticleSystem* p : runtime.findAll<ParticleSystem>())
        if (p->isActiveAndEnabled()) p->simulate(static_cast<float>(dt));
}

}  // namespace engine
