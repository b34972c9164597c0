#pragma once
#include <set>
#include <string>
#include <vector>

namespace velmora {

// Reads a long autoplay's trace as it grows and fails it on what a player must never meet: a
// rewarded request left without exactly one answer, a grant credited twice, and coins or keys
// that move with no grant behind them. Soft-locks are judged by the player loop, which sees the
// scene; it reports them here so every fault is counted in one place.
class SoakWatchdog {
  public:
    // Seconds a rewarded request may wait for its answer: the slowest load, the countdown and
    // the close, with room to spare.
    static constexpr double kAnswerSeconds = 40.0;

    // The trace lines from `first` on, at game time `now`.
    void scan(const std::vector<std::string>& lines, std::size_t first, double now);
    // The stored balances after a frame; a rise needs a grant seen in the trace since the last
    // reading, and a key rise a key taken in play.
    void checkBalances(int coins, int keys);
    // A new level starts (the game scene was loaded): the grants of the last one are closed.
    void levelStarted(int coins, int keys, int keysInLevel);
    void softLock(const std::string& what);

    int softLocks() const { return softLocks_; }
    int doubleCredits() const { return doubleCredits_; }
    int unansweredRequests() const { return unanswered_; }
    int overAnsweredRequests() const { return overAnswered_; }
    int rewardedRequests() const { return requests_; }
    // Requests without exactly one outcome, either way.
    int requestsWithoutOneOutcome() const { return unanswered_ + overAnswered_; }
    int faults() const { return softLocks_ + doubleCredits_ + requestsWithoutOneOutcome(); }
    // One line per fault, in the order found, with the game time.
    const std::vector<std::string>& reports() const { return reports_; }
    // Still-open requests count as unanswered at the end of a run.
    void finish(double now);

  private:
    struct Request {
        double since = 0.0;
    };
    std::vector<Request> open_;
    int requests_ = 0;
    int unanswered_ = 0;
    int overAnswered_ = 0;
    int doubleCredits_ = 0;
    int softLocks_ = 0;
    std::vector<std::string> reports_;

    double now_ = 0.0;
    std::set<std::string> paidThisScreen_;  // who has credited coins since the level-complete panel came
    bool panelShown_ = false;
    int rewardsAnswered_ = 0;  // videos that earned their reward, since the level started
    int rewardsGranted_ = 0;   // grants the screens made from them
    long long creditedSinceReading_ = 0;
    long long spentSinceReading_ = 0;
    int coins_ = 0;
    int keys_ = 0;
    int keysLeft_ = 0;  // keys the level still holds to be taken

    void report(const std::string& what);
    void line(const std::string& text);
};

}  // namespace velmora
