#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levelrun/LevelRun.h"

namespace velmora::levelcheck {

// Searches swipes that win a level: from the start, try shots at the goal and passes to mates;
// a pass that ends with a new kicker in position is explored further, up to `maxKicks` kicks.
// The search is a beam: after each kick only the most promising new kickers (nearest the goal,
// a few ways of reaching each) are kept, so a level's search stays within minutes. Only a win
// that also holds with the whole input moved a few frames either way is taken (see
// StoredSolutions).
class LevelSolver {
  public:
    struct Stats {
        int runs = 0;
        int fragileWins = 0;  // wins thrown away because a shifted or plainly started replay lost
    };

    // firstKicker: the carrier's player name as the trace writes it; width: how many times wider
    // and longer than the usual beam to search.
    LevelSolver(int level, int maxKicks, std::string firstKicker, int width = 1)
        : level_(level), maxKicks_(maxKicks), width_(width), firstKicker_(std::move(firstKicker)) {}
    std::optional<std::vector<PlannedSwipe>> solve();
    const Stats& stats() const { return stats_; }

  private:
    struct Candidate {
        PlannedSwipe swipe;
        float priority = 0.0f;  // lower is tried first
    };
    // A played prefix that ended with a mate in position to kick.
    struct Node {
        std::vector<PlannedSwipe> swipes;
        std::string kicker;
        float goalDistance = 0.0f;
    };
    // Plays the prefix and waits until the next kick can be made; false if it never can.
    bool readyAfter(const std::vector<PlannedSwipe>& prefix, double& readyAt, std::vector<Candidate>& out,
                    float& fromGoal);
    std::vector<Candidate> candidates(LevelRun& run, double at);
    // Plays `play` until it scores, fails or hands the ball to a new kicker in position.
    enum class Outcome { Passed, Failed, NewKicker, Nothing };
    Outcome play(const std::vector<PlannedSwipe>& play, double from, Node& reached);
    // Whether a win holds with the whole input moved by every shift the stored inputs must bear,
    // and from a plain start.
    bool robust(const std::vector<PlannedSwipe>& swipes);
    // Whether a pass reaches the same new kicker with the whole input shifted the same ways:
    // a chain is only worth building on a link that holds.
    bool robustPass(const std::vector<PlannedSwipe>& swipes, double from, const std::string& kicker);

    int level_;
    int maxKicks_;
    int width_;
    std::string firstKicker_;
    Stats stats_;
};

}  // namespace velmora::levelcheck
