#pragma once
#include <string>
#include <vector>

namespace engine {

// A mono sound held as float samples in [-1, 1]. Immutable once made; sources share it.
class AudioClip {
  public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frameCount() const { return samples_.size(); }
    double length() const;  // seconds

  private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace engine
