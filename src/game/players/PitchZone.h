#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace velmora {

// The rectangle of pitch a waiting mate keeps to: a band of x toward the goal and a column of
// z, 10 wide. Filled once from where the mate starts.
struct PitchZone {
    std::int32_t xUp = 0;
    std::int32_t xDown = 0;
    std::int32_t zLeft = 0;
    std::int32_t zRight = 0;

    void SelectZone(const glm::vec3& pos);

  private:
    void CalculateSide(int row, int column);
};

}  // namespace velmora
