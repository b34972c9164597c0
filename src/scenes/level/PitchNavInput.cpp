#include "scenes/level/PitchNavInput.h"

#include "scenes/level/PitchGeometry.h"

namespace velmora {

engine::NavBuildInput pitchNavInput(const LevelLayout& layout) {
    using namespace pitch;
    auto input = engine::NavBuildInput::rectangle({kBackLineX - 3.0f, kCentreZ - kHalfWidth - 1.0f},
                                                  {kGoalLineX + 1.5f, kCentreZ + kHalfWidth + 1.0f});
    for (const HurdleLayout& h : layout.hurdles)
        input.addObstacle(h.position + glm::vec3(0.0f, h.size.y * 0.5f, 0.0f), h.size * 0.5f);
    return input;
}

}  // namespace velmora
