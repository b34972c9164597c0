#include "engine/render/Display.h"

#include <stb_image_write.h>
#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/WindowDisplay.h"

namespace engine {

std::unique_ptr<Display> Display::openWindow(const std::string& title, glm::ivec2 size) {
    return WindowDisplay::open(title, size);
}

std::unique_ptr<Display> Display::openOffscreen(glm::ivec2 size) { return OffscreenDisplay::open(size); }

void Display::addOverlay(OverlayPass* pass) {
    if (pass && std::find(overlays_.begin(), overlays_.end(), pass) == overlays_.end()) overlays_.push_back(pass);
}

void Display::removeOverlay(OverlayPass* pass) { std::erase(overlays_, pass); }

bool Display::writePng(const std::string& path) {
    const std::vector<std::uint8_t> pixels = readPixels();
    const glm::ivec2 s = frameSize();
    if (pixels.size() != static_cast<std::size_t>(s.x) * static_cast<std::size_t>(s.y) * 4) {
        Log::error("No frame to write to " + path + " (nothing presented yet)");
        return false;
    }
    if (!stbi_write_png(path.c_str(), s.x, s.y, 4, pixels.data(), s.x * 4)) {
        Log::error("Could not write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
