#include "game/feedback/SoundBank.h"

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/feedback/SoundSynth.h"

namespace velmora {

const std::map<std::string, std::size_t, std::less<>>& SoundBank::frameCounts() {
    // Each recipe's length in frames at SoundSynth::kSampleRate, so a clip can be timed before it
    // is rendered; SoundBankTest holds every entry to what the recipe renders.
    static const std::map<std::string, std::size_t, std::less<>> frames{
        {"kick", 12348}, {"reception", 8820}, {"groundHit", 15435}, {"coin", 22050},
        {"goal", 61740}, {"fail", 52920},     {"cheer", 141120},    {"groan", 97020},
        {"click", 2646}, {"whistle", 33075},  {"ambience", 264600}};
    return frames;
}

std::shared_ptr<const engine::AudioClip> SoundBank::clip(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    std::shared_ptr<const engine::AudioClip> clip;
    if (auto known = frameCounts().find(name); known != frameCounts().end()) {
        std::string key(name);
        clip = std::make_shared<const engine::AudioClip>(key, known->second, SoundSynth::kSampleRate,
                                                         [key] { return SoundSynth().make(key)->samples(); });
    } else {
        clip = SoundSynth().make(name);  // an unknown name: the synthesiser says so
    }
    if (clip) made.emplace(std::string(name), clip);
    return clip;
}

}  // namespace velmora
