#pragma once
#include <SDL_mixer.h>

#include <string>

namespace engine {

// SDL_mixer's entry points, looked up when the first device opens rather than linked: the
// library and the decoders it pulls in (a dozen more shared objects) cost every start of the game
// milliseconds of loading, headless runs and tests included, which never open a device.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) reserveChannels = nullptr;
    decltype(&Mix_GroupChannels) groupChannels = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_GetChunk) getChunk = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;

    // Loaded once per process; null (with `error` saying why) when the library or one of its
    // entry points is missing.
    static const MixerLibrary* get(std::string& error);
};

}  // namespace engine
