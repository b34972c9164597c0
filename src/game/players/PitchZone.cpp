#include "game/players/PitchZone.h"

#include <cstdlib>

namespace velmora {

void PitchZone::SelectZone(const glm::vec3& pos) {
    const int column = std::abs(static_cast<int>(pos.z / 10.0f));
    int row = 0;
    if (pos.x < -100.0f)
        row = 5;
    else if (pos.x < -87.0f)
        row = 4;
    else if (pos.x < -49.0f)
        row = 3;
    else if (pos.x < -30.0f)
        row = 2;
    else if (pos.x < -12.0f)
        row = 1;
    CalculateSide(row, column);
}

void PitchZone::CalculateSide(int row, int column) {
    zLeft = -10 * column;
    zRight = -10 * column - 10;
    // The row thresholds and the band limits differ on purpose: the bands were drawn to the
    // level layouts, so a mate may start a little outside its band and tracking pulls it in.
    struct Band {
        int down, up;
    };
    static constexpr Band bands[] = {{-13, -7}, {-30, -13}, {-50, -30}, {-87, -50}, {-100, -87}};
    // A mate placed behind the last row keeps to the last band rather than to x = 0, which
    // would send it the whole length of the pitch onto the goal line.
    if (row > 4) row = 4;
    if (row < 0) row = 0;
    xDown = bands[row].down;
    xUp = bands[row].up;
}

}  // namespace velmora
