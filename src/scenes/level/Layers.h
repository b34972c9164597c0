#pragma once
#include "engine/physics/LayerMask.h"

namespace velmora::layers {

// Physics layers of the game scene.
inline constexpr int kMates = 8;
inline constexpr int kDefenders = 9;
inline constexpr int kBall = 10;
inline constexpr int kKeeper = 11;
inline constexpr int kPickups = 12;

// The ball's `players` mask and the mates' pass-target search: every field player.
inline constexpr engine::LayerMask kFieldPlayers = engine::layerBit(kMates) | engine::layerBit(kDefenders);

}  // namespace velmora::layers
