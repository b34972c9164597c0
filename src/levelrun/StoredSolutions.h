#pragma once
#include <filesystem>

namespace velmora {

// The winning input stored for each level (assets/solutions/levelNN.json, NN from 01).
class StoredSolutions {
  public:
    static std::filesystem::path fileFor(int level);
    // Replays the stored input headless; true when it scores.
    static bool wins(int level);
    static constexpr double kReplaySeconds = 60.0;
};

}  // namespace velmora
