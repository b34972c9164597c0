#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A mono sound held as float samples in [-1, 1]. Immutable once made; sources share it.
//
// A clip may also be made from its length and a recipe that renders the samples on first use: a
// source only needs the length to keep time, so a run without an output device never renders a
// sample, and one with a device renders each sound when it is first heard.
class AudioClip {
  public:
    using Render = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    AudioClip(std::string name, std::size_t frameCount, int sampleRate, Render render);

    const std::string& name() const { return name_; }
    // Renders a lazy clip on the first call (from any thread, once); the samples are exactly
    // frameCount() long whatever the recipe gave.
    const std::vector<float>& samples() const;
    bool rendered() const;
    int sampleRate() const { return sampleRate_; }
    std::size_t frameCount() const { return frameCount_; }
    double length() const;  // seconds

  private:
    std::string name_;
    int sampleRate_;
    std::size_t frameCount_;
    mutable Render render_;  // empty for a clip made from its samples
    mutable std::once_flag once_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> rendered_;
};

}  // namespace engine
