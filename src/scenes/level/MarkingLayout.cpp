/*
 * Derives line positions from a field's size, insetting the outer lines by half their width.
 */
#include "scenes/level/MarkingLayout.h"

#include <algorithm>

namespace velmora {

MarkingLayout MarkingLayout::of(glm::vec2 size, float width) {
    MarkingLayout l;
    l.width = width;
    l.halfLength = size.x * 0.5f - width * 0.5f;
    l.halfWidth = size.y * 0.5f - width * 0.5f;
    // The tighter dimension decides: 52.5 by 68 gives 0.5, so boxDepth becomes 8.25.
    const float fit = std::min(1.0f, std::min(size.x / 105.0f, size.y / 68.0f));
    l.boxDepth = 16.5f * fit;
    l.boxHalf = std::min(20.16f * fit, l.halfWidth);
    l.areaDepth = 5.5f * fit;
    l.areaHalf = std::min(9.16f * fit, l.halfWidth);
    l.circle = 9.15f * fit;
    l.spot = 11.0f * fit;
    l.spotRadius = width * 1.5f;
    return l;
}

}  // namespace velmora
