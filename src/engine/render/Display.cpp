#include "engine/render/Display.h"

#include "engine/platform/Log.h"

namespace engine {

// Placeholder until the view lands: no window, no offscreen surface.
std::unique_ptr<Display> Display::openWindow(const std::string&, glm::ivec2) {
    Log::error("This build has no window support");
    return nullptr;
}

std::unique_ptr<Display> Display::openOffscreen(glm::ivec2) {
    Log::error("This build has no offscreen rendering");
    return nullptr;
}

}  // namespace engine
