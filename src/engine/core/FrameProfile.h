#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/FrameStats.h"

namespace engine {

// Where each frame's time went, phase by phase. The frame loop calls lap() after each piece of
// work: the time since the previous lap goes to that piece's phase, so a frame costs one clock
// read per piece and the phases add up to the frame. Until start() every call is one test of a
// flag: a run without the report pays nothing for it.
//
// A frame runs from beginFrame() to its last lap, so work done after Runtime::frame (the window's
// present, lapped as Render) counts in the frame, and waiting between frames does not.
class FrameProfile {
  public:
    using Clock = std::chrono::steady_clock;

    // The first frame to load a scene, and when the first frame built on it ended.
    struct SceneMark {
        int scene = -1;
        Clock::time_point loadStart;
        double realTimeAtLoad = 0.0;  // the runtime's real-time clock (the frame clock headless)
        std::optional<Clock::time_point> firstFrameEnd;
        std::size_t loadFrame = 0;
    };

    // Starts recording; module i's hooks count in modulePhases[i] (Other past the end).
    void start(std::vector<FramePhase> modulePhases);
    bool recording() const { return on_; }

    void beginFrame() {
        if (on_) openFrame();
    }
    void lap(FramePhase phase) {
        if (on_) add(phase);
    }
    void lapModule(std::size_t index) {
        if (on_) add(index < modulePhases_.size() ? modulePhases_[index] : FramePhase::Other);
    }
    // Only a scene's first load is kept: the first build is the one the start-up waits for.
    void sceneLoadStarted(int scene, double realTime) {
        if (on_) markLoad(scene, realTime);
    }
    // Closes the frame still open; call before reading.
    void finish();

    std::size_t frames() const { return records_.size(); }
    FrameStats total() const { return column(kFramePhaseCount); }
    FrameStats phase(FramePhase p) const { return column(static_cast<std::size_t>(p)); }
    std::optional<Clock::time_point> firstFrameEnd() const { return firstFrameEnd_; }
    std::optional<Clock::time_point> lastFrameEnd() const { return lastFrameEnd_; }
    // When the window first showed anything, which may be before the first frame ran.
    void markFirstShown(Clock::time_point at) {
        if (!firstShown_) firstShown_ = at;
    }
    std::optional<Clock::time_point> firstShown() const { return firstShown_; }
    // When the window first showed something other than a blank: a scene or an overlay.
    void markFirstContent(Clock::time_point at) {
        if (!firstContent_) firstContent_ = at;
    }
    std::optional<Clock::time_point> firstContent() const { return firstContent_; }
    const SceneMark* firstLoadOf(int scene) const;

  private:
    // One frame in milliseconds: each phase, then the whole.
    using Record = std::array<float, kFramePhaseCount + 1>;

    void openFrame();
    void closeFrame();
    void add(FramePhase phase);
    void markLoad(int scene, double realTime);
    FrameStats column(std::size_t index) const;

    bool on_ = false;
    bool open_ = false;
    std::vector<FramePhase> modulePhases_;
    std::array<Clock::duration, kFramePhaseCount> current_{};
    Clock::time_point last_;
    std::vector<Record> records_;
    std::vector<SceneMark> marks_;
    std::optional<Clock::time_point> firstFrameEnd_;
    std::optional<Clock::time_point> lastFrameEnd_;
    std::optional<Clock::time_point> firstShown_;
    std::optional<Clock::time_point> firstContent_;
};

}  // namespace engine
