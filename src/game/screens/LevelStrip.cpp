#include "game/screens/LevelStrip.h"

#include <algorithm>

namespace velmora {

LevelStrip LevelStrip::forLevel(int n, int environmentCount) {
    n = std::max(n, 0);
    LevelStrip s;
    // Truncating division: for n = 0 the batch is the first one and nothing is finished.
    s.firstLevel = static_cast<long long>((n - 1) / kBatch) * kBatch + 1;
    s.finishedSlots = n == 0 ? 0 : (n - 1) % kBatch + 1;
    s.environment = std::clamp(n / kBatch, 0, std::max(environmentCount - 2, 0));
    return s;
}

}  // namespace velmora
