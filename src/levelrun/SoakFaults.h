#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/Random.h"

namespace velmora {

// The SDK trouble a long autoplay meets: before each level the stand-ins' full-screen formats are
// drawn afresh from the soak's seed, so over many levels every ad the game asks for may find no
// fill, fail to load or to show, call back slowly or be closed before its reward.
class SoakFaults {
  public:
    explicit SoakFaults(std::uint64_t seed) : random_(seed) {}

    // Draws this level's formats and hands them to the mediation and mobile-ads stand-ins.
    void applyNext();
    // How many formats were given each kind of fault so far ("noFill", "showFails", "slow",
    // "earlyClose").
    const std::map<std::string, int>& injected() const { return injected_; }

  private:
    engine::Random random_;
    std::map<std::string, int> injected_;

    template <class Format>
    void draw(Format& format);
};

}  // namespace velmora
