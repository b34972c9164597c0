/*
 * Chooses between the default and full settings, and shrinks tall outputs to the scene's height
 * limit.
 */
#include "engine/render/ViewQuality.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

ViewQuality ViewQuality::full() {
    ViewQuality q;
    q.samples = 4;
    q.maxSceneHeight = 0;
    q.shadowTaps = 4;
    q.shadowMapSize = 2048;
    q.smoothEdges = false;
    return q;
}

ViewQuality ViewQuality::fromEnvironment() {
    const char* value = std::getenv(kVariable);
    // The match is exact and case-sensitive; any other value gives the default.
    return value && std::string(value) == "full" ? full() : ViewQuality{};
}

glm::ivec2 ViewQuality::sceneSize(glm::ivec2 output) const {
    output = glm::max(output, glm::ivec2(1));
    if (maxSceneHeight <= 0 || output.y <= maxSceneHeight) return output;
    // With a limit of 1280, an output of 1080 by 1920 scales by 2/3 to 720 by 1280.
    const double scale = static_cast<double>(maxSceneHeight) / output.y;
    const int width = static_cast<int>(std::lround(output.x * scale));
    // A very narrow output could round to a width of zero.
    return {std::max(width, 1), maxSceneHeight};
}

}  // namespace engine
