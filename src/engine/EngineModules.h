#pragma once

namespace engine {

class Runtime;

// Adds every engine service the game runs on, in the order their hooks must run each phase:
// physics and cloth in the fixed step; navigation, animation, particles, haptics, audio and the
// UI's pointer handling after the frame's updates; replay capture and tweens late in the frame.
// Modules must exist before the frame loop starts: adding one from inside a hook is not safe.
// Every engine module is a class <Topic>Module in engine/<topic>/<Topic>Module.h, the folder
// named for its topic (PhysicsModule in engine/physics/, ParticleModule in engine/particle/).
void installEngineModules(Runtime& runtime);

}  // namespace engine
