/*
 * Holds a clip's samples, either given at construction or rendered by a recipe on the first call
 * to samples(). The length comes from the frame count alone, so asking for it never triggers
 * rendering.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {

namespace {
void checkRate(const std::string& name, int sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip '" + name + "': sample rate must be positive");
}
}  // namespace

// Members initialise in declaration order, so frameCount_ reads the size before samples_ takes the
// vector.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      frameCount_(samples.size()),
      samples_(std::move(samples)),
      rendered_(true) {
    checkRate(name_, sampleRate_);
}

AudioClip::AudioClip(std::string name, std::size_t frameCount, int sampleRate, Render render)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      frameCount_(frameCount),
      render_(std::move(render)),
      rendered_(!render_) {
    checkRate(name_, sampleRate_);
}

const std::vector<float>& AudioClip::samples() const {
    // The acquire load pairs with the release store below: a thread that sees true also sees the
    // finished samples and skips call_once.
    if (!rendered_.load(std::memory_order_acquire)) {
        std::call_once(once_, [this] {
            samples_ = render_();
            // Frees whatever the recipe captured, as it will not run again.
            render_ = nullptr;
            // Sources already timed the clip by its stated length; the sound must keep to it.
            if (samples_.size() != frameCount_) {
                Log::error("AudioClip '" + name_ + "': rendered " + std::to_string(samples_.size()) + " frames where " +
                           std::to_string(frameCount_) + " were stated");
                // Extra frames are cut and missing ones become silence.
                samples_.resize(frameCount_, 0.0f);
            }
            rendered_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

bool AudioClip::rendered() const { return rendered_.load(std::memory_order_acquire); }

double AudioClip::length() const { return static_cast<double>(frameCount_) / sampleRate_; }

}  // namespace engine
