#include "engine/particle/ParticleModule.h"

#include "engine/core/Runtime.h"
#include "engine/particle/ParticleSystem.h"

namespace engine {

void ParticleModule::onFrame(Runtime& runtime, double dt) {
    (void)runtime;
    // A copy: a system that ends may disable its object while we walk the list.
    const std::vector<ParticleSystem*> systems = ParticleSystem::live();
    for (ParticleSystem* p : systems)
        if (p->isActiveAndEnabled()) p->simulate(static_cast<float>(dt));
}

}  // namespace engine
