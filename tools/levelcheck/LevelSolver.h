#pragma once
#include <optional>
#include <vector>

#include "scenes/LevelRun.h"

namespace velmora::levelcheck {

// Searches swipes that win a level: from the start, try shots at the goal and passes to mates;
// a pass that ends with a new kicker in position is explored further, up to `maxKicks` kicks.
class LevelSolver {
public:
    struct Stats {
        int runs = 0;
    };

    LevelSolver(int level, int maxKicks) : level_(level), maxKicks_(maxKicks) {}
    std::optional<std::vector<PlannedSwipe>> solve();
    const Stats& stats() const { return stats_; }

private:
    struct Candidate {
        PlannedSwipe swipe;
        float priority = 0.0f;  // lower is tried first
    };
    // Plays the prefix and waits until the next kick can be made; false if it never can.
    bool readyAfter(const std::vector<PlannedSwipe>& prefix, double& readyAt, std::vector<Candidate>& out);
    std::vector<Candidate> candidates(LevelRun& run, double at);

    int level_;
    int maxKicks_;
    Stats stats_;
};

}  // namespace velmora::levelcheck
