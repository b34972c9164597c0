/*
 * Translates SDL events into the runtime's input and application state. Mouse and touch both end
 * up as one pointer in drawable pixels with times in seconds, but they start from different units
 * and are scaled differently. setPixelSize() must run before positions are handled and again when
 * the window's size changes. The finger being followed is remembered from one call to the next.
 */
#include "engine/render/WindowEvents.h"

#include <SDL_keycode.h>
#include <SDL_touch.h>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Every motion between two frames is queued with its time, so a slow frame keeps the swipe's shape.
double seconds(Uint32 sdlTicks) { return static_cast<double>(sdlTicks) / 1000.0; }
}  // namespace

void WindowEvents::setPixelSize(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
    // Sizes are held to at least 1, so a window reporting zero neither divides by zero nor scales
    // everything to nothing.
    pixels_ = glm::vec2(glm::max(drawablePixels, glm::ivec2(1)));
    // A window of 800 by 600 points drawn at 1600 by 1200 pixels gives 2 per axis, so a click at
    // (100, 50) becomes (200, 100).
    pixelsPerPoint_ = pixels_ / glm::vec2(glm::max(windowPoints, glm::ivec2(1)));
}

glm::vec2 WindowEvents::fromPoints(int x, int y) const {
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint_;
}

// Only a quit request returns false; events not listed are ignored and return true.
bool WindowEvents::handle(const SDL_Event& e, Runtime& runtime) {
    Input& input = runtime.input();
    Application& app = runtime.app();
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as a mouse event. Those copies are dropped, since the
            // finger cases below already handle the touch and it would otherwise press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.press(fromPoints(e.button.x, e.button.y), seconds(e.button.timestamp));
            else
                input.release(fromPoints(e.button.x, e.button.y), seconds(e.button.timestamp));
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.move(fromPoints(e.motion.x, e.motion.y), seconds(e.motion.timestamp));
            break;
        case SDL_FINGERDOWN:
            // The first finger down owns the pointer until it lifts. Others are ignored meanwhile,
            // and one still resting when the first lifts does not take over: only a new touch
            // does.
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                // SDL gives touches as fractions of the window, so they scale by the full pixel
                // size: 0.5 across 1600 pixels is 800.
                input.press(glm::vec2(e.tfinger.x, e.tfinger.y) * pixels_, seconds(e.tfinger.timestamp));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                input.move(glm::vec2(e.tfinger.x, e.tfinger.y) * pixels_, seconds(e.tfinger.timestamp));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                input.release(glm::vec2(e.tfinger.x, e.tfinger.y) * pixels_, seconds(e.tfinger.timestamp));
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key down sends repeats, which are skipped so that one press goes back
            // once.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE)) input.keyBack();
            break;
        // Going to the background and being minimised make the same call, and so do the two ways
        // of returning.
        case SDL_APP_WILLENTERBACKGROUND: app.setPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: app.setPaused(false); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Focus is reported apart from pausing, since a window can lose it while still in
                // view.
                case SDL_WINDOWEVENT_FOCUS_GAINED: app.setFocused(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: app.setFocused(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: app.setPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED: app.setPaused(false); break;
                default: break;
            }
            break;
        default: break;
    }
    return true;
}

}  // namespace engine
