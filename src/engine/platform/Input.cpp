#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

void Input::press(glm::vec2 at, double t) {
    rawPosition_ = at;
    // A press while already down counts as a move, so repeated down events do not raise
    // pointerDown again.
    if (!rawDown_) {
        ++pendingPresses_;
        rawPressPosition_ = at;
        pendingTrail_.push_back({PointerMotion::Kind::Press, at, t});
    } else {
        pendingTrail_.push_back({PointerMotion::Kind::Move, at, t});
    }
    rawDown_ = true;
}

void Input::release(glm::vec2 at, double t) {
    rawPosition_ = at;
    if (rawDown_) ++pendingReleases_;
    pendingTrail_.push_back({rawDown_ ? PointerMotion::Kind::Release : PointerMotion::Kind::Move, at, t});
    rawDown_ = false;
}

void Input::move(glm::vec2 to, double t) {
    rawPosition_ = to;
    pendingTrail_.push_back({PointerMotion::Kind::Move, to, t});
}

void Input::setScript(std::vector<PointerSample> samples) {
    std::stable_sort(samples.begin(), samples.end(),
                     [](const PointerSample& a, const PointerSample& b) { return a.t < b.t; });
    script_ = std::move(samples);
    next_ = 0;
}

void Input::playTap(const PointerSample& s, double realTime) {
    if (!s.down) {
        release(tapAt_);
        return;
    }
    const std::optional<glm::vec2> at = tapResolver_ ? tapResolver_(s.tap) : std::nullopt;
    if (!at) {
        if (scriptFailure_.empty()) {
            // The name comes from a file: quoted whole when it is as short as element names are,
            // cut otherwise, so a huge one cannot become a huge error line.
            const std::string name =
                s.tap.size() <= kMaxQuotedTapName ? s.tap : s.tap.substr(0, kMaxQuotedTapName) + "...";
            scriptFailure_ = "input script: no active, visible UI element named '" + name + "' to tap at " +
                             std::to_string(realTime) + " s";
        }
        return;
    }
    tapAt_ = *at;
    if (rawDown_) release(tapAt_);
    press(tapAt_);
}

void Input::beginFrame(double realTime) {
    while (next_ < script_.size() && script_[next_].t <= realTime + 1e-9) {
        const PointerSample& s = script_[next_++];
        if (!s.tap.empty()) {
            playTap(s, realTime);
            continue;
        }
        // Script x 540 of 1080 becomes 360 on a screen 720 pixels wide.
        const glm::vec2 at = s.position * glm::vec2(screen_) / kScriptScreen;
        if (s.down) {
            if (rawDown_)
                move(at, s.t);
            else
                press(at, s.t);
        } else {
            release(at, s.t);
        }
    }
    // A press and release inside one frame still shows as down this frame, up the next.
    wentDown_ = pendingPresses_ > 0;
    // A release waits while a press is latched, so held_ can stay true for a frame after rawDown_
    // is false. The trail does not wait: it shows both steps in the first frame.
    wentUp_ = !wentDown_ && pendingReleases_ > 0;
    if (wentDown_) {
        --pendingPresses_;
        held_ = true;
    } else if (wentUp_) {
        --pendingReleases_;
        held_ = false;
    } else {
        held_ = rawDown_;
    }
    position_ = rawPosition_;
    pressPosition_ = rawPressPosition_;
    // Swapped rather than copied: both keep their capacity, so a held pointer allocates nothing.
    trail_.swap(pendingTrail_);
    pendingTrail_.clear();
    back_ = backPending_;
    backPending_ = false;
}

}  // namespace engine
