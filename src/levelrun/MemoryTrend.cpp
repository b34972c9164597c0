/*
 * Judges memory growth from one sample per level: the quarter means and the fitted slope both skip
 * the same warm-up tenth, and grows() holds them against one tolerance.
 */
#include "levelrun/MemoryTrend.h"

#include <unistd.h>
#include <fstream>

namespace velmora {

double MemoryTrend::residentMb() {
    std::ifstream statm("/proc/self/statm");
    // statm counts in pages and its second field is the resident set, so the first is read only to
    // step past it.
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double MemoryTrend::meanOf(std::size_t from, std::size_t to) const {
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += samples_[i];
    return sum / static_cast<double>(to - from);
}

double MemoryTrend::firstQuarterMb() const {
    if (samples_.empty()) return 0.0;
    // With 20 samples, warmUp() is 2 and quarter() is 18 / 4 = 4, so this averages samples 2 to 5
    // and lastQuarterMb() averages 16 to 19.
    return meanOf(warmUp(), std::min(warmUp() + quarter(), samples_.size()));
}

double MemoryTrend::lastQuarterMb() const {
    if (samples_.empty()) return 0.0;
    return meanOf(samples_.size() - std::min(quarter(), samples_.size()), samples_.size());
}

double MemoryTrend::slopeMbPerLevel() const {
    const std::size_t from = warmUp();
    const std::size_t n = samples_.size() - from;
    if (n < 2) return 0.0;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (std::size_t i = from; i < samples_.size(); ++i) {
        const double x = static_cast<double>(i), y = samples_[i];
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double dn = static_cast<double>(n);
    const double den = dn * sxx - sx * sx;
    return den == 0.0 ? 0.0 : (dn * sxy - sx * sy) / den;
}

bool MemoryTrend::grows(double toleranceMb) const {
    if (samples_.size() < 8) return false;
    // A steady 1 MB a level over 20 samples puts the quarter means 14 MB apart but gives 20 MB
    // over the run, so a tolerance of 16 is passed by the slope alone.
    const double overRun = slopeMbPerLevel() * static_cast<double>(samples_.size());
    return lastQuarterMb() - firstQuarterMb() > toleranceMb || overRun > toleranceMb;
}

}  // namespace velmora
