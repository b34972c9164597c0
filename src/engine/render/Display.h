#pragma once
#include <chrono>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class OverlayPass;

// Where frames are drawn: a desktop window, or an offscreen surface that needs no X display.
// Owns the GL context and the view that renders the runtime's scene into it. Without a Display
// nothing touches GL, so headless runs pay nothing for rendering.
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
    virtual bool writePng(const std::string& path);
    virtual glm::ivec2 size() const = 0;
    // The last presented frame: RGBA, top row first; empty before the first present.
    virtual std::vector<std::uint8_t> readPixels() = 0;
    // The size of that frame (a window may have been resized since).
    virtual glm::ivec2 frameSize() const { return size(); }

    // Overlays are drawn over the scene each present, lowest order() first. Not owned: remove
    // a pass before it dies.
    void addOverlay(OverlayPass* pass);
    void removeOverlay(OverlayPass* pass);
    const std::vector<OverlayPass*>& overlays() const { return overlays_; }

    // A window shows its frames without keeping them: readPixels() has one to give only while
    // frames are kept, each read back before it is shown (a few milliseconds a frame).
    void keepFrames(bool on) { keepFrames_ = on; }
    // Have the display note when it first shows something other than a blank (see
    // showsContent), reading frames back until it does.
    void watchForContent(bool on) { watchForContent_ = on; }

    // When the display first showed a frame; unset for displays nobody looks at.
    std::optional<std::chrono::steady_clock::time_point> firstShown() const { return firstShown_; }
    // When it first showed something other than a blank, while watched for it.
    std::optional<std::chrono::steady_clock::time_point> firstContentShown() const { return firstContentShown_; }

  protected:
    bool keepingFrames() const { return keepFrames_; }
    bool watchingForContent() const { return watchForContent_; }
    void markContentShown() {
        if (!firstContentShown_) firstContentShown_ = std::chrono::steady_clock::now();
    }
    std::optional<std::chrono::steady_clock::time_point> firstShown_;
    std::optional<std::chrono::steady_clock::time_point> firstContentShown_;

  private:
    std::vector<OverlayPass*> overlays_;
    bool keepFrames_ = false, watchForContent_ = false;
};

}  // namespace engine
