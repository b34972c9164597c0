#pragma once
#include <algorithm>

namespace engine {

// The one drag law of the physics layer, for linear and angular drag alike. Each fixed step,
// before the step integrates forces, a body's velocity is scaled:
//
//     v ← v · max(0, 1 − drag · dt)
//
// so a drag of 0 keeps the velocity and a drag of 1/dt or more stops the body in one step.
// Bullet's own damping is switched off so that nothing else slows a body down.
inline float dragFactor(float drag, float dt) { return std::max(0.0f, 1.0f - drag * dt); }

}  // namespace engine
