/*
 * Starts SDL's video subsystem as a trial and judges the driver it picked, returning a message
 * when starting fails or the driver has no screen. A successful trial is closed again before the
 * verdict.
 */
#include "app/DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace velmora::app {

namespace {

constexpr const char* kWhatToDo =
    ": run it in a desktop session, under a virtual display (xvfb-run -a ./build/velmora), or with --headless";

// The drivers that open a "window" without a screen behind it.
bool drawsNowhere(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

std::optional<std::string> missingDisplay() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return std::nullopt;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no display to show the window on (") + SDL_GetError() + ")" + kWhatToDo;
    // Read before the quit, since SDL names a current driver only while video is up. Null becomes
    // an empty name, which counts as a display.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!drawsNowhere(name)) return std::nullopt;
    return "no display to show the window on (no window system found)" + std::string(kWhatToDo);
}

}  // namespace velmora::app
