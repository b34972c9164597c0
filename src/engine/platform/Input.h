#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One scripted pointer sample: at time t (real seconds since start, the run clock that trace lines
// carry as "t") the pointer is down or up at pixel (x, y).
struct PointerSample {
    double t = 0.0;
    bool down = false;
    glm::vec2 position{0.0f};
    // Not empty: a tap on the UI element of this name, found when the sample falls due; the
    // position is then that element's centre instead.
    std::string tap;
};

// One step of the primary pointer's path between two frames, in the order it was fed.
struct PointerMotion {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    glm::vec2 position{0.0f};
    // When it happened, on the feeder's clock (a script's or the window system's); NaN when the
    // feeder gave none. Only compared between steps of one path.
    double t = std::numeric_limits<double>::quiet_NaN();
};

// The primary pointer (mouse or first touch), in pixels from the top-left of the screen.
// Platform code feeds raw state with press/release/move; the frame loop latches it once per
// frame so that "went down" and "went up" hold for exactly one frame.
class Input {
  public:
    bool pointerDown() const { return wentDown_; }  // pressed this frame
    bool pointerHeld() const { return held_; }      // pressed now
    bool pointerUp() const { return wentUp_; }      // released this frame
    glm::vec2 pointerPosition() const { return position_; }
    // Where the latest press went down; a slow frame may have carried the pointer on since.
    glm::vec2 pressPosition() const { return pressPosition_; }
    // Every press, motion and release fed since the previous frame, oldest first: a swipe read
    // from these is the same at any frame rate, where one position a frame loses its shape.
    const std::vector<PointerMotion>& pointerTrail() const { return trail_; }

    glm::ivec2 screenSize() const { return screen_; }
    void setScreenSize(glm::ivec2 s) { screen_ = s; }

    // Raw feed (SDL events or a script), each step at time t on the feeder's clock when it has one.
    static constexpr double kUntimed = std::numeric_limits<double>::quiet_NaN();
    void press(glm::vec2 at, double t = kUntimed);
    void release(glm::vec2 at, double t = kUntimed);
    void move(glm::vec2 to, double t = kUntimed);
    void keyBack() { backPending_ = true; }
    bool backPressed() const { return back_; }

    // A script replayed through the raw feed; samples sorted by time. Script positions are
    // pixels of a 1080×1920 screen, scaled to the real screen as they are replayed, so one
    // script drives a headless run, a window and a screenshot alike.
    static constexpr glm::vec2 kScriptScreen{1080.0f, 1920.0f};
    void setScript(std::vector<PointerSample> samples);
    bool scriptFinished() const { return next_ >= script_.size(); }

    // Finds the screen point (pixels) of a UI element by name for a scripted tap; installed by
    // the layer that owns the UI. A tap no element answers is a script failure.
    // An unknown tap's name is quoted in the failure up to this many characters.
    static constexpr std::size_t kMaxQuotedTapName = 64;
    using TapResolver = std::function<std::optional<glm::vec2>(const std::string& name)>;
    void setTapResolver(TapResolver resolver) { tapResolver_ = std::move(resolver); }
    // Why the script could not be played as written (empty while it can); the run stops on it.
    const std::string& scriptFailure() const { return scriptFailure_; }

    void beginFrame(double realTime);

  private:
    void playTap(const PointerSample& s, double realTime);

    bool rawDown_ = false;
    int pendingPresses_ = 0;
    int pendingReleases_ = 0;
    glm::vec2 rawPosition_{0.0f};
    glm::vec2 rawPressPosition_{0.0f};
    glm::vec2 pressPosition_{0.0f};
    std::vector<PointerMotion> pendingTrail_;
    std::vector<PointerMotion> trail_;
    bool held_ = false, wentDown_ = false, wentUp_ = false;
    bool backPending_ = false, back_ = false;
    glm::vec2 position_{0.0f};
    glm::ivec2 screen_{1080, 1920};
    std::vector<PointerSample> script_;
    std::size_t next_ = 0;
    TapResolver tapResolver_;
    std::string scriptFailure_;
    glm::vec2 tapAt_{0.0f};
};

}  // namespace engine
