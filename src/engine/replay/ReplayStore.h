#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/replay/WorldPoseCache.h"

namespace engine {

// In-memory recording: the recorded objects and, per snapshot, a time and one state per object.
// Positions and rotations are world space, so an object re-parented during the recording (a ball
// picked up and let go) still plays back where it was; scale is local.
// Memory: what moves every snapshot (world and local pose, 56 bytes per object) is kept per
// snapshot; scale, active flag and parent hardly ever change and are kept once per change. 400
// objects at 30 snapshots a second take about 670 KB a second of recording. Snapshots go into
// chunks of kChunkSnapshots, each reserved whole when it is opened, so a long recording never
// copies what it already holds.
class ReplayStore {
  public:
    struct ObjectState {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        bool active = true;
        // The same pose relative to the parent it had: playing back under that same parent sets
        // the local pose directly, which spares a parent-chain inverse per bone and frame.
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Handle<Entity> parent;
    };

    static ObjectState capture(const Entity& e);
    static void apply(Entity& e, const ObjectState& s);

    void clear();
    void setTargets(std::vector<Handle<Entity>> targets);
    const std::vector<Handle<Entity>>& targets() const { return targets_; }

    // Appends a snapshot of every target (destroyed ones keep their last recorded state).
    void record(double time);

    bool empty() const { return times_.empty(); }
    std::size_t snapshotCount() const { return times_.size(); }
    double duration() const { return times_.empty() ? 0.0 : times_.back(); }
    std::size_t bytesPerSnapshot() const { return sizeof(double) + targets_.size() * kBytesPerObject; }

    // A target's state at a time, interpolated between the snapshots around it. Two snapshots at
    // the same time make a cut: from that time on the later one is shown.
    ObjectState sample(double time, std::size_t target) const;

    static constexpr std::size_t kChunkSnapshots = 64;   // about two seconds at 30 a second
    static constexpr std::size_t kReservedTimes = 2048;  // over a minute; 8 bytes each

  private:
    // What moves from one snapshot to the next.
    struct Motion {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // What an object keeps from the snapshot `from` on, until its next entry.
    struct Standing {
        std::size_t from = 0;
        glm::vec3 scale{1.0f};
        bool active = true;
        Handle<Entity> parent;
    };

  public:
    static constexpr std::size_t kBytesPerObject = sizeof(Motion);

  private:
    ObjectState state(std::size_t snapshot, std::size_t target) const;
    const Motion& motion(std::size_t snapshot, std::size_t target) const;
    void keep(std::size_t target, const Standing& s);

    std::vector<Handle<Entity>> targets_;
    std::vector<double> times_;
    // Snapshot-major within each chunk: chunk[(snapshot % kChunkSnapshots) * targets + target].
    std::vector<std::vector<Motion>> chunks_;
    std::vector<std::vector<Standing>> standings_;  // per target, in snapshot order
    WorldPoseCache poses_;
};

}  // namespace engine
