#pragma once

namespace engine {

// Surface response of a collider. Bullet multiplies the friction of both surfaces and the
// restitution (bounciness) of both, so 1 on the pitch lets the ball's own value decide.
struct PhysicsMaterial {
    float friction = 0.5f;
    float bounciness = 0.0f;
};

}  // namespace engine
