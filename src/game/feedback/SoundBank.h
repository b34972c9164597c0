#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace velmora {

// The game's synthesised sounds, made once per process: the game scene is rebuilt for every
// level, and rendering the whole set again each time would stall the reload. Each clip renders
// when it is first heard, so a run without an output device synthesises nothing at all.
class SoundBank {
  public:
    SoundBank() = delete;

    // A clip by synthesiser name ("kick", "coin", "ambience", ...); null for an unknown name.
    static std::shared_ptr<const engine::AudioClip> clip(std::string_view name);
    // The length in frames of every sound the bank times ahead of rendering it.
    static const std::map<std::string, std::size_t, std::less<>>& frameCounts();
};

}  // namespace velmora
