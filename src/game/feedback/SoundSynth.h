#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace velmora {

// The game's sounds, made in code so no sound files ship: ball contacts, pickups, stings, crowd
// reactions, UI and a looping crowd murmur, built from the engine's synthesis blocks
// (engine/audio/synth). The same seed always renders the same samples.
class SoundSynth {
  public:
    static constexpr int kSampleRate = 44100;

    explicit SoundSynth(std::uint64_t seed = 1) : seed_(seed) {}

    // "kick", "reception", "groundHit", "coin", "goal", "fail", "cheer", "groan", "click",
    // "whistle", "ambience" (loops seamlessly). Unknown names log a warning and give null.
    std::shared_ptr<const engine::AudioClip> make(std::string_view name) const;
    static const std::vector<std::string>& names();

  private:
    using Samples = std::vector<float>;
    std::uint64_t seedFor(std::string_view name) const;

    // ball and UI (SoundSynth.cpp)
    Samples kick() const;
    Samples reception() const;
    Samples groundHit() const;
    Samples click() const;
    Samples whistle() const;
    // musical stings (SoundSynthStings.cpp)
    Samples coin() const;
    Samples goal() const;
    Samples fail() const;
    // the crowd (SoundSynthCrowd.cpp)
    Samples cheer() const;
    Samples groan() const;
    Samples ambience() const;

    std::uint64_t seed_;
};

}  // namespace velmora
