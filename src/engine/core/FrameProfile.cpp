/*
 * Turns clock readings taken between pieces of work into one record per frame. openFrame zeroes
 * the phase sums, add charges the time since last_ to a phase, and closeFrame converts the sums
 * into a row of records_, which column later summarises. A frame stays open until the next
 * openFrame or finish, so late laps still count in it.
 */
#include "engine/core/FrameProfile.h"

#include <utility>

namespace engine {

namespace {
// About a minute of frames at 60 per second before the store first grows.
constexpr std::size_t kReservedFrames = 4096;

float milliseconds(FrameProfile::Clock::duration d) { return std::chrono::duration<float, std::milli>(d).count(); }
}  // namespace

void FrameProfile::start(std::vector<FramePhase> modulePhases) {
    modulePhases_ = std::move(modulePhases);
    records_.reserve(kReservedFrames);
    on_ = true;
}

void FrameProfile::openFrame() {
    if (open_) closeFrame();
    current_.fill(Clock::duration::zero());
    last_ = Clock::now();
    open_ = true;
}

void FrameProfile::add(FramePhase phase) {
    if (!open_) return;  // a lap outside any frame (a present before the first one) has no frame to go to
    const Clock::time_point now = Clock::now();
    // The same reading ends this lap and starts the next, so no time is lost between phases: laps
    // at 2 ms and 5 ms after opening add 2 and then 3.
    current_[static_cast<std::size_t>(phase)] += now - last_;
    last_ = now;
}

void FrameProfile::closeFrame() {
    open_ = false;
    Record r{};
    Clock::duration whole{};
    for (std::size_t i = 0; i < kFramePhaseCount; ++i) {
        r[i] = milliseconds(current_[i]);
        whole += current_[i];
    }
    r[kFramePhaseCount] = milliseconds(whole);
    const std::size_t index = records_.size();
    records_.push_back(r);
    if (!firstFrameEnd_) firstFrameEnd_ = last_;
    lastFrameEnd_ = last_;
    // loadFrame is the index the frame in progress will get, so a scene loaded during frame 5 gets
    // its end time when frame 6 closes.
    for (SceneMark& m : marks_)
        if (!m.firstFrameEnd && index == m.loadFrame + 1) m.firstFrameEnd = last_;
}

void FrameProfile::finish() {
    if (on_ && open_) closeFrame();
}

void FrameProfile::markLoad(int scene, double realTime) {
    if (firstLoadOf(scene)) return;
    marks_.push_back(SceneMark{scene, Clock::now(), realTime, std::nullopt, records_.size()});
}

const FrameProfile::SceneMark* FrameProfile::firstLoadOf(int scene) const {
    for (const SceneMark& m : marks_)
        if (m.scene == scene) return &m;
    return nullptr;
}

FrameStats FrameProfile::column(std::size_t index) const {
    std::vector<float> values;
    values.reserve(records_.size());
    for (const Record& r : records_) values.push_back(r[index]);
    return FrameStats::of(std::move(values));
}

}  // namespace engine
