/*
 * Loads SDL_mixer at run time and fills a table of its functions, keeping the outcome for the rest
 * of the process. get() triggers load() once, load() resolves the symbols through bind(), and a
 * single error string decides whether callers receive the table or null.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {

namespace {

struct Loaded {
    MixerLibrary library;
    std::string error;
};

template <typename Fn>
bool bind(void* object, const char* name, Fn& fn, std::string& error) {
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(object, name));
    // Only the first missing name is kept: without Mix_Volume and Mix_Playing, the error names
    // Mix_Volume, which is bound earlier.
    if (!fn && error.empty()) error = std::string("SDL_mixer has no ") + name;
    return fn != nullptr;
}

Loaded load() {
    Loaded out;
    void* object = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!object) {
        out.error = std::string("SDL_mixer did not load: ") + SDL_GetError();
        return out;
    }
    // Kept loaded for the process: the mixer's thread may outlive any one device.
    MixerLibrary& m = out.library;
    std::string& e = out.error;
    bind(object, "Mix_OpenAudio", m.openAudio, e);
    bind(object, "Mix_CloseAudio", m.closeAudio, e);
    bind(object, "Mix_QuerySpec", m.querySpec, e);
    bind(object, "Mix_AllocateChannels", m.allocateChannels, e);
    bind(object, "Mix_ReserveChannels", m.reserveChannels, e);
    bind(object, "Mix_GroupChannels", m.groupChannels, e);
    bind(object, "Mix_GroupAvailable", m.groupAvailable, e);
    bind(object, "Mix_QuickLoad_RAW", m.quickLoadRaw, e);
    bind(object, "Mix_FreeChunk", m.freeChunk, e);
    bind(object, "Mix_Volume", m.volume, e);
    bind(object, "Mix_PlayChannel", m.playChannel, e);
    bind(object, "Mix_Playing", m.playing, e);
    bind(object, "Mix_GetChunk", m.getChunk, e);
    bind(object, "Mix_HaltChannel", m.haltChannel, e);
    return out;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& error) {
    // Initialised once, even with concurrent callers; a failure is kept too, so later calls do not
    // retry.
    static const Loaded loaded = load();
    error = loaded.error;
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace engine
