/*
 * Opens a display of either kind, keeps the list of overlay passes, and saves the last presented
 * frame as a PNG. Saving relies on the virtual readPixels() and frameSize() agreeing with each
 * other, so one implementation serves both windows and offscreen surfaces.
 */
#include "engine/render/Display.h"

#include <stb_image_write.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/WindowDisplay.h"

namespace engine {

std::unique_ptr<Display> Display::openWindow(const std::string& title, glm::ivec2 size) {
    return WindowDisplay::open(title, size);
}

std::unique_ptr<Display> Display::openOffscreen(glm::ivec2 size) { return OffscreenDisplay::open(size); }

void Display::addOverlay(OverlayPass* pass) {
    // Null and repeated passes are ignored, so a pass is listed once however often it is added,
    // and one removal is enough.
    if (pass && std::find(overlays_.begin(), overlays_.end(), pass) == overlays_.end()) overlays_.push_back(pass);
}

void Display::removeOverlay(OverlayPass* pass) { std::erase(overlays_, pass); }

bool Display::writePng(const std::string& path) {
    const std::vector<std::uint8_t> pixels = readPixels();
    const glm::ivec2 s = frameSize();
    // Four bytes per pixel: a 640x480 frame must hold 1,228,800. An empty read-back fails here,
    // before the encoder could read past the buffer.
    if (pixels.size() != static_cast<std::size_t>(s.x) * static_cast<std::size_t>(s.y) * 4) {
        Log::error("No frame to write to " + path + " (nothing presented yet)");
        return false;
    }
    // Encoded in memory, then written and closed with every error checked: the library's own file
    // writer reports success on a full disk.
    std::vector<unsigned char> png;
    // Without captures the lambda converts to the plain function pointer the library takes; the
    // vector travels through the context pointer instead.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, s.x, s.y, 4, pixels.data(), s.x * 4)) {
        Log::error("Could not encode the frame for " + path);
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::error("Could not write " + path + ": " + std::strerror(errno));
        return false;
    }
    // fwrite may only fill a buffer, so a full disk can first show up in the flush.
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    // Saved now because fclose may overwrite errno; the message uses this value when writing
    // failed and the later one when only closing did.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        Log::error("Could not write " + path + ": " + std::strerror(written ? errno : writeError));
        return false;
    }
    return true;
}

}  // namespace engine
