#pragma once
#include "engine/physics/LayerMask.h"

namespace velmora::layers {

// Physics layers of the game scene.
inline constexpr int kMates = 8;
inline constexpr int kDefenders = 9;
inline constexpr int kBall = 10;
inline constexpr int kKeeper = 11;
inline constexpr int kPickups = 12;

// The ball's `players` mask: every field player, mates and defenders (a lofted ball's landing sends both
// after it). The mates' pass-target search uses the mates' layer alone.
inline constexpr engine::LayerMask kFieldPlayers = engine::layerBit(kMates) | engine::layerBit(kDefenders);

}  // namespace velmora::layers
