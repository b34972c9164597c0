#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Module.h"

class btSoftRigidDynamicsWorld;

namespace engine {

class Cloth;

// Steps every enabled Cloth on the fixed step in a soft-body world of its own: cloth only meets
// the capsules its components name, never the game's rigid bodies. With no enabled cloth, or
// nothing showing the frames (Application::framesShown), the step costs nothing.
class ClothModule : public Module {
  public:
    ClothModule();
    ~ClothModule() override;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& g);

    std::size_t simulatedCount() const { return cloths_.size(); }

    void onFixedStep(Runtime& runtime, double dt) override;

    // --- for Cloth ---
    btSoftRigidDynamicsWorld& world();
    void add(Cloth& cloth);
    void remove(Cloth& cloth);

  private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Cloth*> cloths_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
