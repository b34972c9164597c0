#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/cloth/ClothCapsule.h"
#include "engine/core/Component.h"

class btSoftBody;
class btRigidBody;
class btCollisionShape;

namespace engine {

class ClothModule;
struct Mesh;

// Simulates the mesh of the entity's MeshRenderer as cloth (a goal net): a grid of columns × rows
// vertices, row 0 along the top, whose chosen edges are pinned to the entity. Each fixed step
// writes the vertices back into the mesh in local space and bumps its version. Disabling the
// component freezes the cloth where it is and takes it out of the simulation.
//
// The renderer's mesh is used when it has columns × rows vertices (copied, so a shared mesh is
// left alone); otherwise a flat grid of `size` in the local XY plane replaces it. Colliders push
// vertices, so keep the grid spacing below a collider's diameter. Layout and pins are read when
// the cloth is first simulated; the other settings apply on every step.
class Cloth : public Component {
  public:
    int columns = 12;
    int rows = 12;
    glm::vec2 size{2.0f, 1.0f};
    bool pinTop = true, pinLeft = true, pinRight = true, pinBottom = false;
    std::vector<std::uint32_t> extraPins;  // vertex indices

    float mass = 1.0f;                     // whole cloth, kg
    float stiffness = 0.9f;                // stretch, 0..1
    float bendStiffness = 0.2f;            // 0..1; 0 when the cloth is built leaves out the bending links
    float damping = 0.02f;                 // 0..1
    int iterations = 4;                    // solver passes per step: more is stiffer and dearer
    float thickness = 0.02f;               // collision margin, m
    glm::vec3 externalAcceleration{0.0f};  // world space, on top of gravity (a push into the goal)
    // Sleeps whenever no capsule is within reach, even while still swinging: a goal net only
    // moves for the ball, and settling it with the ball far away buys nothing anyone sees.
    bool sleepsOutOfReach = false;

    Cloth();
    ~Cloth() override;

    const std::vector<ClothCapsule>& capsules() const { return capsules_; }
    void setCapsules(std::vector<ClothCapsule> capsules);

    // A flat grid in the local XY plane, centred on the origin, facing local +z.
    static std::shared_ptr<Mesh> makeGrid(int columns, int rows, const glm::vec2& size);

    bool isPinned(std::uint32_t vertex) const;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class ClothModule;
    struct CapsuleBody;

    void beforeStep(ClothModule& module, float dt);
    void afterStep();
    // A cloth at rest with nothing near it sleeps: the module skips the step while every cloth does.
    bool wantsStep() const;
    void detach();
    bool build(ClothModule& module);
    void syncPins();
    void syncCapsules(ClothModule& module, float dt);
    void removeFromWorld();
    void releaseCapsules();
    void writeNormals();

    ClothModule* module_ = nullptr;
    bool inWorld_ = false;
    bool buildFailed_ = false;
    std::shared_ptr<Mesh> mesh_;
    std::unique_ptr<btSoftBody> body_;
    std::vector<glm::vec3> restLocal_;  // pinned vertices follow these
    std::vector<std::uint32_t> pinned_;
    glm::mat4 pinnedTo_{0.0f};  // the entity pose the pins were last placed for
    std::vector<ClothCapsule> capsules_;
    std::vector<std::unique_ptr<CapsuleBody>> capsuleBodies_;
    bool capsulesChanged_ = false;
    int restingSteps_ = 0;                          // consecutive steps with every vertex all but still
    mutable std::vector<glm::vec3> capsuleSeenAt_;  // where each capsule was at the last sleep check
};

}  // namespace engine
