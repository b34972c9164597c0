#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Whether a frame shows a player anything: not a blank clear, nor a scene still behind a nearly
// opaque fade. A frame counts once at least one pixel in 200 stands more than 40 colour levels
// (of 255, in brightness) away from the frame's median: a screen's text and panels do, a fade at
// nine tenths does not.
bool showsContent(const std::vector<std::uint8_t>& rgba);

}  // namespace engine
