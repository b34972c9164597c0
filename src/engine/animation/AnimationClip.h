#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/animation/ClipEvent.h"

namespace engine {

class Pose;

// One animation clip: its length, events, bone keyframes for drawing and optional root motion.
// Times here are seconds into the clip. A playhead is cumulative seconds: for a looping clip it
// keeps growing across loops, for a clip that does not loop it holds the last frame past the end.
class AnimationClip {
  public:
    struct BoneKey {
        float time = 0.0f;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 position{0.0f};
    };
    struct BoneTrack {
        int bone = 0;  // index into the graph's bone names
        bool hasPosition = false;
        std::vector<BoneKey> keys;  // ascending times, at least one
    };
    struct RootKey {
        float time = 0.0f;
        glm::vec3 offset{0.0f};  // displacement from the clip's start, in the entity's own space
    };
    enum class RootMotion { None, Velocity, Displacement };

    // An event crossed by a stretch of playback, with the playhead position at which it lies.
    struct Crossing {
        double playhead;
        const ClipEvent* event;
    };

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<ClipEvent> events;  // ascending times
    std::vector<BoneTrack> tracks;
    RootMotion rootMotion = RootMotion::None;
    glm::vec3 rootVelocity{0.0f};
    std::vector<RootKey> rootCurve;  // ascending times

    // Seconds into the clip for a playhead.
    double localTime(double playhead, bool looping) const;

    // Adds every track's pose at the playhead to `out`, weighted.
    void sample(double playhead, bool looping, float weight, Pose& out) const;

    // Events whose times playback passes going from `from` to `to` (from ≤ to), in order.
    // The window is [from, to); an event at the very end fires when playback reaches the end.
    // With fromExclusive an event lying exactly at `from` is left out (it already fired there).
    void collectCrossings(double from, double to, bool looping, bool fromExclusive, std::vector<Crossing>& out) const;

    // Root displacement, in the entity's own space, between two playheads.
    glm::vec3 rootDelta(double from, double to, bool looping) const;

  private:
    glm::vec3 rootOffsetAt(double local) const;
};

}  // namespace engine
