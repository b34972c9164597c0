/*
 * Opens an output device through SDL_mixer, either at once or on a thread, and plays clips on its
 * channels as cached 16-bit PCM. Both routes share one opening routine that fills a Device, and
 * while device_ is null the voice calls do nothing. The low channels are lent to tracks one at a
 * time, and the rest form a group that one-shots draw from. A background open hands its result
 * over only after the thread is joined, so device_ itself is never touched by that thread. Closing
 * joins first as well, then takes everything down in the reverse order of opening.
 */
#include "engine/audio/AudioModule.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int kRequestedFrequency = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kOneShotGroup = 1;  // every channel after the reserved track channels

// The clip resampled (linearly) to the device rate as interleaved 16-bit frames.
std::vector<Sint16> toDeviceFormat(const AudioClip& clip, int frequency, int channels) {
    // A lazy clip renders here, so its first play pays for rendering and conversion on the calling
    // thread.
    const auto& in = clip.samples();
    if (in.empty()) return {};
    // Source samples per output frame: a 22050 Hz clip on a 44100 Hz device gives 0.5, so 100
    // samples become 200 frames.
    const double step = static_cast<double>(clip.sampleRate()) / frequency;
    const auto frames = static_cast<std::size_t>(std::ceil(in.size() / step));
    std::vector<Sint16> out(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = i * step;
        const auto j = std::min(static_cast<std::size_t>(at), in.size() - 1);
        // The last sample has no successor, so it is held: in that example frame 199 reads at
        // 99.5, where j and k are both 99.
        const auto k = std::min(j + 1, in.size() - 1);
        const double frac = at - static_cast<double>(j);
        const double v = std::clamp(in[j] + (in[k] - in[j]) * frac, -1.0, 1.0);
        const auto s = static_cast<Sint16>(std::lround(v * 32767.0));
        for (int c = 0; c < channels; ++c) out[i * channels + c] = s;
    }
    return out;
}

// Maps 0..1 to the mixer's integer scale, so 0.5 gives 64 of 128. A scaled one-shot can ask for
// more than 1 and is capped here.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct AudioModule::Device {
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // keeps the clip alive while the mixer may read it
        std::vector<Sint16> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    explicit Device(const MixerLibrary& library) : mix(library) {}
    const MixerLibrary& mix;
    int frequency = kRequestedFrequency;
    int channels = 2;
    // Keyed by address, which stays unique because each entry holds its clip alive. Entries last
    // until the device closes.
    std::map<const AudioClip*, Converted> converted;
    std::vector<bool> trackTaken = std::vector<bool>(kTrackChannels, false);

    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = converted.find(clip.get());
        if (it != converted.end()) return it->second.chunk;
        Converted c{clip, toDeviceFormat(*clip, frequency, channels), nullptr};
        if (c.pcm.empty()) return nullptr;
        // The chunk points into pcm rather than copying it, so the samples must outlive the chunk.
        // Moving c into the map keeps the vector's buffer where it is.
        c.chunk = mix.quickLoadRaw(reinterpret_cast<Uint8*>(c.pcm.data()),
                                   static_cast<Uint32>(c.pcm.size() * sizeof(Sint16)));
        if (!c.chunk) return nullptr;
        Mix_Chunk* chunk = c.chunk;
        converted.emplace(clip.get(), std::move(c));
        return chunk;
    }
    // Looks up without converting, so a volume change or stop never renders a clip that was not
    // played.
    Mix_Chunk* existingChunk(const AudioClip& clip) const {
        auto it = converted.find(&clip);
        return it == converted.end() ? nullptr : it->second.chunk;
    }
};

AudioModule::AudioModule() = default;

AudioModule::~AudioModule() { closeDevice(); }

// Leaves `into` untouched on failure and returns the reason instead of logging it, since it may
// run on the opening thread.
std::string AudioModule::tryOpen(std::unique_ptr<Device>& into) {
    std::string missing;
    const MixerLibrary* mix = MixerLibrary::get(missing);
    if (!mix) return "Audio: no output device (" + missing + ")";
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("Audio: no output device (") + SDL_GetError() + ")";
    if (mix->openAudio(kRequestedFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        // The error text is copied before the subsystem shuts down, which could change it.
        std::string why = std::string("Audio: no output device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    auto device = std::make_unique<Device>(*mix);
    Uint16 format = 0;
    // The device may open with another rate or channel count than requested. Raw chunks are played
    // as they are, so toDeviceFormat must use the real values.
    mix->querySpec(&device->frequency, &format, &device->channels);
    mix->allocateChannels(kMixChannels);
    mix->reserveChannels(kTrackChannels);
    // Channels 8 to 39 form the one-shot group, which allows 32 at once.
    mix->groupChannels(kTrackChannels, kMixChannels - 1, kOneShotGroup);
    into = std::move(device);
    return {};
}

void AudioModule::openDeviceInBackground() {
    if (device_ || opening_.joinable()) return;
    // Reset before the thread starts, or a true left from an earlier open would make onFrame block
    // in the join.
    opened_ = false;
    // The thread writes only its own members, read once it is joined; the log is written from
    // the main thread.
    opening_ = std::thread([this] {
        openingError_ = tryOpen(openedDevice_);
        // SDL keeps per-thread data (its error text among it) that only its own threads free on
        // their way out; this one is ours, so it frees them itself.
        SDL_TLSCleanup();
        opened_ = true;
    });
}

// Does nothing but the optional clearing when no thread is pending. The join is needed even when
// closing, because destroying a joinable std::thread ends the program.
void AudioModule::finishBackgroundOpen(bool startWaiting) {
    if (!startWaiting) waiting_.clear();
    if (!opening_.joinable()) return;
    opening_.join();
    device_ = std::move(openedDevice_);
    if (!openingError_.empty()) Log::warning(openingError_ + "; sounds stay silent");
    openingError_.clear();
    // What played meanwhile starts now. A source may forget itself while it starts: work on a copy.
    const std::vector<AudioSource*> waiting = std::exchange(waiting_, {});
    if (device_)
        for (AudioSource* source : waiting) source->startOnDevice();
}

void AudioModule::onFrame(Runtime&, double) {
    // Testing opened_ first keeps the frame from waiting on a slow driver.
    if (opened_ && opening_.joinable()) finishBackgroundOpen(true);
}

bool AudioModule::openDevice() {
    if (opening_.joinable()) {
        finishBackgroundOpen(true);
        return device_ != nullptr;
    }
    if (device_) return true;
    const std::string why = tryOpen(device_);
    if (!why.empty()) Log::warning(why + "; sounds stay silent");
    return device_ != nullptr;
}

// Queues a source once however many sounds it asked for, as startOnDevice goes through all of
// them. With no open pending the request is ignored, so a one-shot dropped for lack of a channel
// is not retried.
void AudioModule::startWhenOpen(AudioSource* source) {
    if (opening_.joinable() && std::find(waiting_.begin(), waiting_.end(), source) == waiting_.end())
        waiting_.push_back(source);
}

void AudioModule::forget(AudioSource* source) { std::erase(waiting_, source); }

void AudioModule::closeDevice() {
    finishBackgroundOpen(false);  // closing: nothing more is to start
    if (!device_) return;
    const MixerLibrary& mix = device_->mix;
    // Channels halt before their chunks are freed, and chunks go before device_.reset() releases
    // the PCM they point into. The mixer table is loaded once per process, so `mix` stays valid
    // after the reset.
    mix.haltChannel(-1);
    for (auto& [clip, c] : device_->converted) mix.freeChunk(c.chunk);
    device_.reset();
    mix.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioModule::startVoice(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, int channel) {
    if (!device_ || !clip) return -1;
    Mix_Chunk* chunk = device_->chunkFor(clip);
    if (!chunk) return -1;
    // Pick the channel first so its volume is set before the mixer reads a single sample.
    if (channel < 0) channel = device_->mix.groupAvailable(kOneShotGroup);
    if (channel < 0) return -1;  // every one-shot channel busy: drop the sound rather than cut one
    device_->mix.volume(channel, mixerVolume(volume));
    // The mixer counts extra repeats: -1 loops without end, 0 plays once.
    return device_->mix.playChannel(channel, chunk, loop ? -1 : 0);
}

bool AudioModule::sounding(int channel, const AudioClip& clip) const {
    if (!device_ || channel < 0) return false;
    Mix_Chunk* chunk = device_->existingChunk(clip);
    // A finished channel may since have been given to another clip, so comparing chunks keeps a
    // late stop or volume change off that newer sound.
    return chunk && device_->mix.playing(channel) && device_->mix.getChunk(channel) == chunk;
}

void AudioModule::setVoiceVolume(int channel, const AudioClip& clip, float volume) {
    if (sounding(channel, clip)) device_->mix.volume(channel, mixerVolume(volume));
}

void AudioModule::stopVoice(int channel, const AudioClip& clip) {
    if (sounding(channel, clip)) device_->mix.haltChannel(channel);
}

int AudioModule::acquireTrackChannel() {
    if (!device_) return -1;
    for (int i = 0; i < kTrackChannels; ++i) {
        if (!device_->trackTaken[i]) {
            device_->trackTaken[i] = true;
            return i;
        }
    }
    return -1;
}

void AudioModule::releaseTrackChannel(int channel) {
    // Accepts -1, so a source that never got a channel can release without checking.
    if (device_ && channel >= 0 && channel < kTrackChannels) device_->trackTaken[channel] = false;
}

}  // namespace engine
