/*
 * Stores a recording column by column: one time per snapshot, fixed-size motion in chunks, and the
 * rarely changing values as a list of changes per target. record appends to all of these under one
 * snapshot index, and sample finds the two snapshots around a time, rebuilds both through state
 * and blends them. Targets are addressed by their position in the list given to setTargets, which
 * must stay the same for as long as the data is used.
 */
#include "engine/replay/ReplayStore.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace engine {

ReplayStore::ObjectState ReplayStore::capture(const Entity& e) {
    const Transform& t = e.transform();
    return ObjectState{t.position(),
                       t.rotation(),
                       t.localScale(),
                       e.activeSelf(),
                       t.localPosition(),
                       t.localRotation(),
                       Handle<Entity>(e.parent())};
}

void ReplayStore::apply(Entity& e, const ObjectState& s) {
    Transform& t = e.transform();
    // A local pose only means something under the parent it was taken from. With another parent,
    // or none, the world pose is written instead.
    if (e.parent() && s.parent.get() == e.parent()) {
        t.setLocalPosition(s.localPosition);
        t.setLocalRotation(s.localRotation);
    } else {
        t.setPosition(s.position);
        t.setRotation(s.rotation);
    }
    t.setLocalScale(s.scale);
    if (e.activeSelf() != s.active) e.setActive(s.active);
}

void ReplayStore::clear() {
    targets_.clear();
    times_.clear();
    chunks_.clear();
    standings_.clear();
    poses_.clear();
}

void ReplayStore::setTargets(std::vector<Handle<Entity>> targets) {
    clear();
    targets_ = std::move(targets);
    times_.reserve(kReservedTimes);
    // One change list per target, still empty; the first snapshot puts an entry in each.
    standings_.resize(targets_.size());
}

// With 3 targets, snapshot 70 and target 2 lie in chunk 1 at index 6 * 3 + 2 = 20.
const ReplayStore::Motion& ReplayStore::motion(std::size_t snapshot, std::size_t target) const {
    return chunks_[snapshot / kChunkSnapshots][(snapshot % kChunkSnapshots) * targets_.size() + target];
}

ReplayStore::ObjectState ReplayStore::state(std::size_t snapshot, std::size_t target) const {
    const Motion& m = motion(snapshot, target);
    const std::vector<Standing>& kept = standings_[target];
    // Nearly always one entry; otherwise the last one that began at or before the snapshot.
    auto it = std::upper_bound(kept.begin(), kept.end(), snapshot,
                               [](std::size_t at, const Standing& s) { return at < s.from; });
    // Stepping back is valid because snapshot 0 gives each target an entry with from = 0. With
    // entries from 0 and 40, snapshot 39 reads the first and snapshot 40 the second.
    const Standing& s = *std::prev(it);
    return ObjectState{m.position, m.rotation, s.scale, s.active, m.localPosition, m.localRotation, s.parent};
}

namespace {
// Bit for bit, so a kept scale plays back exactly as recorded (0 and -0 included).
bool sameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0; }
}  // namespace

// Compares with the newest entry only, so a value that changes and later returns gets a new entry
// each time.
void ReplayStore::keep(std::size_t target, const Standing& s) {
    std::vector<Standing>& kept = standings_[target];
    if (!kept.empty() && kept.back().active == s.active && kept.back().parent == s.parent &&
        sameBits(kept.back().scale, s.scale))
        return;
    kept.push_back(s);
}

void ReplayStore::record(double time) {
    const std::size_t n = targets_.size();
    const std::size_t snapshot = times_.size();
    // Opens a chunk at snapshots 0, 64, 128 and so on, matching the division in motion().
    if (snapshot % kChunkSnapshots == 0) chunks_.emplace_back().reserve(kChunkSnapshots * n);
    std::vector<Motion>& chunk = chunks_.back();
    poses_.nextRound();
    for (std::size_t i = 0; i < n; ++i) {
        if (const Entity* e = targets_[i].get()) {
            const Transform& t = e->transform();
            const WorldPoseCache::Pose world = poses_.pose(*e, i);
            chunk.push_back(Motion{world.position, world.rotation, t.localPosition(), t.localRotation()});
            keep(i, Standing{snapshot, t.localScale(), e->activeSelf(), Handle<Entity>(e->parent())});
        } else if (snapshot > 0) {  // destroyed: it stays as last recorded
            // No new standing entry is needed, as the last one stays in force until another
            // follows.
            chunk.push_back(motion(snapshot - 1, i));
        } else {
            // Gone before the first snapshot: default values still fill its slot, keeping the
            // chunk layout regular and its change list non-empty.
            chunk.emplace_back();
            keep(i, Standing{});
        }
    }
    times_.push_back(time);
}

ReplayStore::ObjectState ReplayStore::sample(double time, std::size_t target) const {
    // Finds the first snapshot later than the time, which relies on times_ being ascending. With
    // times {0, 1, 1, 2}, time 1 gives hi = 3, so the blend starts at the second snapshot of the
    // cut. Times outside the recording hold the first or last state; the store must not be empty.
    const std::size_t hi =
        static_cast<std::size_t>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
    if (hi == 0) return state(0, target);
    if (hi == times_.size()) return state(hi - 1, target);
    const ObjectState a = state(hi - 1, target);
    const ObjectState b = state(hi, target);
    const double span = times_[hi] - times_[hi - 1];
    const float f = span > 0.0 ? static_cast<float>((time - times_[hi - 1]) / span) : 1.0f;
    // Local poses under different parents are in different spaces and cannot be blended, so the
    // earlier one is held, together with its parent and active flag, until the next snapshot is
    // reached.
    const bool sameParent = a.parent == b.parent;
    return ObjectState{glm::mix(a.position, b.position, f),
                       glm::slerp(a.rotation, b.rotation, f),
                       glm::mix(a.scale, b.scale, f),
                       a.active,
                       sameParent ? glm::mix(a.localPosition, b.localPosition, f) : a.localPosition,
                       sameParent ? glm::slerp(a.localRotation, b.localRotation, f) : a.localRotation,
                       a.parent};
}

}  // namespace engine
