#include "engine/cloth/ClothModule.h"

#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/cloth/Cloth.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CollisionPools.h"

namespace engine {

namespace {
// The distance field Bullet samples around each collider: fine enough for a ball of 0.1 m.
constexpr btScalar kVoxelSize = 0.05f;
}  // namespace

struct ClothModule::Bullet {
    btSoftBodyRigidBodyCollisionConfiguration config{collisionPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btSoftRigidDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

ClothModule::ClothModule() : bullet_(std::make_unique<Bullet>()) {
    auto& info = bullet_->world.getWorldInfo();
    info.m_sparsesdf.setDefaultVoxelsz(kVoxelSize);
    info.m_sparsesdf.Reset();
    setGravity(gravity_);
}

ClothModule::~ClothModule() {
    // Cloths outliving the module (never in a Runtime, which destroys entities first) must not
    // reach back into a dead world.
    for (Cloth* c : cloths_) c->detach();
}

void ClothModule::setGravity(const glm::vec3& g) {
    gravity_ = g;
    const btVector3 v(g.x, g.y, g.z);
    bullet_->world.setGravity(v);
    bullet_->world.getWorldInfo().m_gravity = v;
}

btSoftRigidDynamicsWorld& ClothModule::world() { return bullet_->world; }

void ClothModule::add(Cloth& cloth) {
    if (std::find(cloths_.begin(), cloths_.end(), &cloth) == cloths_.end()) cloths_.push_back(&cloth);
}

void ClothModule::remove(Cloth& cloth) { std::erase(cloths_, &cloth); }

void ClothModule::onFixedStep(Runtime& runtime, double dt) {
    // Nothing in play reads the cloth: with no one to see it, it stays as built.
    if (cloths_.empty() || dt <= 0 || !runtime.app().framesShown()) return;
    if (std::none_of(cloths_.begin(), cloths_.end(), [](const Cloth* c) { return c->wantsStep(); })) return;
    for (Cloth* c : cloths_) c->beforeStep(*this, static_cast<float>(dt));
    bullet_->world.stepSimulation(static_cast<btScalar>(dt), 0);
    bullet_->world.getWorldInfo().m_sparsesdf.GarbageCollect();
    for (Cloth* c : cloths_) c->afterStep();
}

}  // namespace engine
