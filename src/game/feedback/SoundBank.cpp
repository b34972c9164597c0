#include "game/feedback/SoundBank.h"

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/feedback/SoundSynth.h"

namespace velmora {

std::shared_ptr<const engine::AudioClip> SoundBank::clip(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto clip = SoundSynth().make(name);
    if (clip) made.emplace(std::string(name), clip);
    return clip;
}

}  // namespace velmora
