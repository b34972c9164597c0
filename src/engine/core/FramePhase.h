#pragma once
#include <cstddef>

namespace engine {

// Where a frame's time goes. Other is every engine module that is not physics, navigation or
// animation (cloth, replay capture, particles, tweens, audio, UI pointer handling), kept apart so
// logic stays the game's own cost: component hooks, routines, starts, the dispatcher and the
// end-of-frame destruction and scene builds.
enum class FramePhase : std::size_t { Logic, Physics, Navigation, Animation, Other, Render };

inline constexpr std::size_t kFramePhaseCount = 6;

inline const char* framePhaseName(FramePhase phase) {
    static const char* const names[kFramePhaseCount] = {"logic",     "physics", "navigation",
                                                        "animation", "other",   "render"};
    return names[static_cast<std::size_t>(phase)];
}

}  // namespace engine
