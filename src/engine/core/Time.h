#pragma once
#include <cstdint>

namespace engine {

// Game clocks. `time` advances by `delta` = realDelta × timeScale; fixed steps run every
// `fixedDelta` seconds of scaled time.
struct Time {
    double time = 0.0;      // scaled seconds since start
    double realTime = 0.0;  // unscaled seconds since start
    // The run clock of traces and input scripts: realTime as of this frame's update (the point
    // where `time` moves on), so it keeps going while an ad holds the game at time scale 0.
    double runTime = 0.0;
    double delta = 0.0;      // scaled seconds of this frame (fixedDelta inside a fixed step)
    double realDelta = 0.0;  // unscaled seconds of this frame
    double timeScale = 1.0;
    double fixedDelta = 0.02;
    double maxFrameDelta = 1.0 / 3.0;  // a stalled frame never runs more fixed steps than this
    std::uint64_t frame = 0;
    bool inFixedStep = false;
};

}  // namespace engine
