#pragma once

namespace engine {

// How Rigidbody::addForce reads its vector.
enum class ForceMode {
    Force,           // newtons, spread over the next fixed step (depends on mass)
    Acceleration,    // metres per second², spread over the next fixed step (ignores mass)
    Impulse,         // newton-seconds, applied at once (depends on mass)
    VelocityChange,  // metres per second, applied at once (ignores mass)
};

}  // namespace engine
