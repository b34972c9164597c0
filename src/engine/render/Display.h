#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

class Runtime;

// Where frames are drawn: a desktop window, or an offscreen surface that needs no X display.
// Owns the GL context and the view that renders the runtime's scene into it.
class Display {
public:
    virtual ~Display() = default;

    // Returns nullptr (after logging why) when no window or context can be had.
    static std::unique_ptr<Display> openWindow(const std::string& title, glm::ivec2 size);
    static std::unique_ptr<Display> openOffscreen(glm::ivec2 size);

    // Feeds window events to the runtime's input and application; false once the user closes it.
    virtual bool pollEvents(Runtime& runtime) = 0;
    // Renders the current scene (3D, then overlays) and shows it.
    virtual void present(Runtime& runtime) = 0;
    // Writes the last presented frame as a PNG.
    virtual bool writePng(const std::string& path) = 0;
    virtual glm::ivec2 size() const = 0;
};

}  // namespace engine
