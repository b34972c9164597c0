#pragma once

namespace velmora {

// The ball's possession: free in flight or loose, grabByPlayer parked at a player (a swipe
// kicks only then).
enum class BallCurrentState { free = 0, grabByPlayer = 1 };

}  // namespace velmora
