#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmora {

// Resident memory sampled once per level of a long run, and whether it keeps growing: a least-
// squares slope over the samples past the warm-up, and the last quarter's mean against the
// first's. Caches, pools and the allocator settle in the first levels, so the first tenth of the
// run is left out before it is judged.
class MemoryTrend {
  public:
    // The process's resident set now, in MB (0 where /proc is missing).
    static double residentMb();

    void sample(double mb) { samples_.push_back(mb); }
    const std::vector<double>& samples() const { return samples_; }
    double first() const { return samples_.empty() ? 0.0 : samples_.front(); }
    double last() const { return samples_.empty() ? 0.0 : samples_.back(); }
    // MB per level over the samples after the warm-up.
    double slopeMbPerLevel() const;
    double firstQuarterMb() const;
    double lastQuarterMb() const;
    // Growth of more than `toleranceMb` between the quarters, or a slope that would add that
    // much over the run.
    bool grows(double toleranceMb) const;

  private:
    std::vector<double> samples_;
    double meanOf(std::size_t from, std::size_t to) const;
    std::size_t warmUp() const { return samples_.size() / 10; }
    std::size_t quarter() const { return std::max<std::size_t>(1, (samples_.size() - warmUp()) / 4); }
};

}  // namespace velmora
