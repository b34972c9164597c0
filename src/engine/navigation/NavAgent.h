#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class NavigationModule;

// Moves its entity over the navigation mesh of the runtime's NavigationModule.
//
// While enabled the agent owns its entity's world position: each frame the module writes the crowd's
// position back into the transform. If game code moves the transform in between, the move is taken
// as a warp at the next step (the agent jumps there, keeps its destination and replans), so scripted
// placements never fight the crowd. Disabled, the agent leaves the crowd and the transform is free;
// enabled again, it rejoins at wherever the transform stands.
//
// An agent created before the mesh is baked waits, keeping any destination set meanwhile, and joins
// when the mesh appears. Every setting may change at any time and applies from the next step.
class NavAgent : public Component {
  public:
    NavAgent() = default;
    ~NavAgent() override;

    // Heads for the point on the mesh nearest to `target`. False when the agent is disabled or no
    // mesh lies anywhere near the target; true when the request is made or waits for the mesh.
    bool setDestination(const glm::vec3& target);
    // Where the agent is heading: the requested point snapped onto the mesh once it is known.
    const glm::vec3& destination() const { return destination_; }
    // Drops the destination; the agent brakes to a halt.
    void resetPath();

    float speed() const { return speed_; }
    void setSpeed(float v) { speed_ = v > 0.0f ? v : 0.0f; }
    float acceleration() const { return acceleration_; }
    void setAcceleration(float v) { acceleration_ = v > 0.0f ? v : 0.0f; }
    // Degrees per second the entity turns toward its motion; 0 leaves its rotation alone.
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float v) { angularSpeed_ = v > 0.0f ? v : 0.0f; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float v) { stoppingDistance_ = v > 0.0f ? v : 0.0f; }
    // With auto braking the agent slows down (at its acceleration) so that it halts at the stopping
    // distance; without it, it runs at full speed until it gets there (the crowd still eases it over
    // the last two radii before the destination itself).
    bool autoBraking() const { return autoBraking_; }
    void setAutoBraking(bool on) { autoBraking_ = on; }
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool on) { updateRotation_ = on; }

    // A stopped agent keeps its destination and path but halts on the spot at once.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);

    float radius() const { return radius_; }
    void setRadius(float v) { radius_ = v > 0.01f ? v : 0.01f; }
    float height() const { return height_; }
    void setHeight(float v) { height_ = v > 0.01f ? v : 0.01f; }
    // Height of the entity's origin above the mesh surface.
    float baseOffset() const { return baseOffset_; }
    void setBaseOffset(float v) { baseOffset_ = v; }

    // Current velocity in world units per second (zero while not on the mesh).
    glm::vec3 velocity() const;
    // True from an accepted destination until the agent arrives within its stopping distance, while
    // the agent is on the mesh.
    bool hasPath() const { return travelling_ && crowdIndex_ >= 0; }
    // Distance left to the destination along the path; the straight distance while the path is
    // still being planned or once it is done; 0 without a destination.
    float remainingDistance() const;
    // Moves the agent to the mesh point nearest `position` at once, keeping its destination.
    bool warp(const glm::vec3& position);
    // True while the agent stands on a baked mesh in the crowd.
    bool isOnMesh() const { return crowdIndex_ >= 0; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class NavigationModule;

    NavigationModule* module_ = nullptr;
    int crowdIndex_ = -1;
    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;
    bool travelling_ = false;  // heading for destination_ and not there yet
    bool joinFailed_ = false;  // warned once that no mesh lies under the agent
    bool stopped_ = false;
    glm::vec3 writtenPosition_{0.0f};  // what the module last put into the transform
    // The last destination asked for and where it lies on the mesh: a chase re-asks for the same
    // point frame after frame, and the mesh search would find the same polygon every time.
    glm::vec3 snapAsked_{0.0f};
    glm::vec3 snapFound_{0.0f};
    unsigned int snapRef_ = 0;
    std::uint64_t snapBake_ = 0;  // the module's bake it was found on; 0 for none

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    bool updateRotation_ = true;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
};

}  // namespace engine
