#pragma once
#include <cstdint>

namespace engine {

// Entities sit on one of 32 layers (0..31); queries take a bit mask of the layers they look at.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask layerBit(int layer) { return layer >= 0 && layer < 32 ? (LayerMask{1} << layer) : LayerMask{0}; }

constexpr bool inMask(int layer, LayerMask mask) { return (layerBit(layer) & mask) != 0; }

}  // namespace engine
