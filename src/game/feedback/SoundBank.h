#pragma once
#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace velmora {

// The game's synthesised sounds, made once per process: the game scene is rebuilt for every
// level, and rendering the whole set again each time would stall the reload.
class SoundBank {
  public:
    SoundBank() = delete;

    // A clip by synthesiser name ("kick", "coin", "ambience", ...); null for an unknown name.
    static std::shared_ptr<const engine::AudioClip> clip(std::string_view name);
};

}  // namespace velmora
