/*
 * Computes poses, event crossings and root movement from a clip's data and the playheads passed
 * in; no playback state is kept here. Sampling folds the playhead into the clip, while the methods
 * that take a stretch split it into loops with floor, so a step across the wrap counts both sides.
 * Looping divides by the length, which must be above zero, and key lookup is a binary search that
 * needs ascending times.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Pose.h"

namespace engine {

namespace {

// Longest run of loops one step walks for events; a step is at most a third of a second, so only
// absurdly short clips get here, and they would fire the same event hundreds of times anyway.
constexpr double kMaxLoopsPerStep = 64.0;

// Index of the first key later than t: 0 before the first key, keys.size() at or past the last. A
// key exactly at t counts as passed, so times 0, 0.5 and 1 with t = 0.5 give 2.
template <class Key>
std::size_t upperKey(const std::vector<Key>& keys, double t) {
    return static_cast<std::size_t>(
        std::upper_bound(keys.begin(), keys.end(), t, [](double v, const Key& k) { return v < k.time; }) -
        keys.begin());
}

}  // namespace

double AnimationClip::localTime(double playhead, bool looping) const {
    if (looping) {
        const double t = std::fmod(playhead, static_cast<double>(length));
        // fmod keeps the sign of the playhead: with length 2, -0.5 stays -0.5 and is moved to 1.5.
        return t < 0.0 ? t + length : t;
    }
    return std::clamp(playhead, 0.0, static_cast<double>(length));
}

void AnimationClip::sample(double playhead, bool looping, float weight, Pose& out) const {
    if (weight <= 0.0f) return;
    const double t = localTime(playhead, looping);
    for (const BoneTrack& track : tracks) {
        const std::vector<BoneKey>& keys = track.keys;
        const std::size_t hi = upperKey(keys, t);
        // Outside the keyed range the nearest key is held; a looping clip does not blend from its
        // last key back to its first.
        if (hi == 0 || hi == keys.size()) {
            const BoneKey& k = hi == 0 ? keys.front() : keys.back();
            out.addRotation(track.bone, k.rotation, weight);
            if (track.hasPosition) out.addPosition(track.bone, k.position, weight);
            continue;
        }
        const BoneKey& a = keys[hi - 1];
        const BoneKey& b = keys[hi];
        const float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 give 0.25, a quarter of the way from a to b.
        const float f = span > 0.0f ? static_cast<float>((t - a.time) / span) : 1.0f;
        out.addRotation(track.bone, glm::slerp(a.rotation, b.rotation, f), weight);
        if (track.hasPosition) out.addPosition(track.bone, glm::mix(a.position, b.position, f), weight);
    }
}

void AnimationClip::collectCrossings(double from, double to, bool looping, bool fromExclusive,
                                     std::vector<Crossing>& out) const {
    if (events.empty() || to <= from) return;
    const double len = length;
    // The upper bound is open so that an event on it is left to the next step, which starts there.
    // The clip's end has no such next step within the loop, so an event at the end is taken as
    // soon as playback reaches it.
    auto inWindow = [&](double t, double lo, double hi, bool exclusiveLo, bool reachesEnd) {
        const bool afterLo = exclusiveLo ? t > lo : t >= lo;
        return afterLo && (t < hi || (reachesEnd && t >= len));
    };
    if (!looping) {
        const double lo = std::min(from, len);
        const double hi = std::min(to, len);
        // Playback that was already at the end has fired its last events, so holding the final
        // frame adds none.
        if (lo >= len) return;
        for (const ClipEvent& e : events)
            if (inWindow(e.time, lo, hi, fromExclusive, to >= len)) out.push_back({e.time, &e});
        return;
    }
    double firstLoop = std::floor(from / len);
    const double lastLoop = std::floor(to / len);
    if (lastLoop - firstLoop > kMaxLoopsPerStep) firstLoop = lastLoop - kMaxLoopsPerStep;
    // With length 2, going from 1.5 to 4.5 visits loops 0, 1 and 2 with local windows 1.5 to 2, 0
    // to 2 and 0 to 0.5. An event at 1 is found once, at playhead 3.
    for (double k = firstLoop; k <= lastLoop; k += 1.0) {
        const double base = k * len;
        const double lo = std::max(from, base) - base;
        const double hi = std::min(to, base + len) - base;
        // Only the loop that holds the starting playhead can leave out its lower bound; later
        // loops begin at 0 and must include an event there.
        const bool exclusiveLo = fromExclusive && from >= base;
        const bool reachesEnd = to >= base + len;
        for (const ClipEvent& e : events)
            if (inWindow(e.time, lo, hi, exclusiveLo, reachesEnd)) out.push_back({base + e.time, &e});
    }
}

glm::vec3 AnimationClip::rootOffsetAt(double local) const {
    if (rootMotion == RootMotion::Velocity) return rootVelocity * static_cast<float>(local);
    if (rootCurve.empty()) return glm::vec3(0.0f);
    const std::size_t hi = upperKey(rootCurve, local);
    if (hi == 0) return rootCurve.front().offset;
    if (hi == rootCurve.size()) return rootCurve.back().offset;
    const RootKey& a = rootCurve[hi - 1];
    const RootKey& b = rootCurve[hi];
    const float span = b.time - a.time;
    return glm::mix(a.offset, b.offset, span > 0.0f ? static_cast<float>((local - a.time) / span) : 1.0f);
}

glm::vec3 AnimationClip::rootDelta(double from, double to, bool looping) const {
    if (rootMotion == RootMotion::None || to <= from) return glm::vec3(0.0f);
    if (!looping) return rootOffsetAt(localTime(to, false)) - rootOffsetAt(localTime(from, false));
    const double len = length;
    const double k0 = std::floor(from / len);
    const double k1 = std::floor(to / len);
    const glm::vec3 perLoop = rootOffsetAt(len) - rootOffsetAt(0.0);
    // With length 2 and a velocity of 1, going from 1.5 to 4.5 gives 0.5 - 1.5 plus two loops of
    // 2, which is 3. Without the per-loop term the wrap would pull the entity backwards.
    return rootOffsetAt(to - k1 * len) - rootOffsetAt(from - k0 * len) + perLoop * static_cast<float>(k1 - k0);
}

}  // namespace engine
