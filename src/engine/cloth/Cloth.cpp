/*
 * Runs a grid mesh as a Bullet soft body whose nodes live in world space, while the mesh stays in
 * the entity's local space. onStart builds the body, or beforeStep does if there is none yet. For
 * a step, wantsStep says whether the cloth needs one, beforeStep hands settings, pins and capsule
 * poses to Bullet, and afterStep copies the moved nodes back into the mesh. Nodes, rest positions,
 * mesh vertices and pins share one numbering, row * columns + column. The inWorld flags mirror
 * what Bullet's world holds, so they must change with every add and remove.
 */
#include "engine/cloth/Cloth.h"

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/cloth/ClothModule.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

std::unique_ptr<btCollisionShape> capsuleShape(const ClothCapsule& c) {
    const float r = std::max(c.radius, 0.001f);
    // Height 2 with radius 0.5 leaves 1 between the centres; height 1 or less leaves 0, which is a
    // sphere.
    const float between = std::max(c.height - 2 * r, 0.0f);  // Bullet measures between the cap centres
    switch (c.axis) {
        case ClothCapsule::Axis::X: return std::make_unique<btCapsuleShapeX>(r, between);
        case ClothCapsule::Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, between);
        default: return std::make_unique<btCapsuleShape>(r, between);
    }
}

}  // namespace

// A collider stand-in: a kinematic capsule that Bullet moves from pose to pose, so the cloth also
// feels the capsule's speed.
struct Cloth::CapsuleBody {
    Handle<Entity> entity;
    glm::vec3 center{0.0f};
    // The body keeps a raw pointer to this shape, so the shape is declared first and destroyed
    // last.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
};

// Defined here because the header only forward-declares the types its unique_ptr members own.
Cloth::Cloth() = default;

Cloth::~Cloth() {
    removeFromWorld();
    releaseCapsules();
}

std::shared_ptr<Mesh> Cloth::makeGrid(int columns, int rows, const glm::vec2& size) {
    auto mesh = std::make_shared<Mesh>();
    columns = std::max(columns, 2);
    rows = std::max(rows, 2);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // At least two columns and rows keep these divisors above zero; three columns give u =
            // 0, 0.5 and 1.
            const float u = static_cast<float>(c) / (columns - 1), v = static_cast<float>(r) / (rows - 1);
            mesh->positions.emplace_back((u - 0.5f) * size.x, (0.5f - v) * size.y, 0.0f);
            mesh->uvs.emplace_back(u, v);
        }
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const auto i = static_cast<std::uint32_t>(r * columns + c), below = i + columns;
            // Counter-clockwise seen from +z. In a 3 × 3 grid the first cell gives 0, 3, 1 and 1,
            // 3, 4.
            mesh->indices.insert(mesh->indices.end(), {i, below, i + 1, i + 1, below, below + 1});
        }
    }
    mesh->recomputeNormals();
    return mesh;
}

// Only stores the list. The bodies are rebuilt in the next syncCapsules, and the flag makes
// wantsStep ask for that step even if the cloth was asleep.
void Cloth::setCapsules(std::vector<ClothCapsule> capsules) {
    capsules_ = std::move(capsules);
    capsulesChanged_ = true;
}

// Relies on build leaving pinned_ sorted; before the build nothing counts as pinned.
bool Cloth::isPinned(std::uint32_t vertex) const { return std::binary_search(pinned_.begin(), pinned_.end(), vertex); }

void Cloth::onEnable() {
    module_ = runtime().module<ClothModule>();
    if (!module_) {
        Log::error("Cloth on '" + entity().name() + "': the runtime has no ClothModule; the cloth stays still");
        return;
    }
    module_->add(*this);
}

// Built before the first frame, once the scene has configured it, so the mesh is in place even
// before the first fixed step.
void Cloth::onStart() {
    if (module_ && !body_ && !buildFailed_) build(*module_);
}

// The soft body itself is kept, so a cloth enabled again goes on from its last shape once
// beforeStep puts it back in the world.
void Cloth::onDisable() {
    removeFromWorld();
    if (module_) module_->remove(*this);
}

void Cloth::onDestroy() {
    removeFromWorld();
    releaseCapsules();
    body_.reset();
}

// Called as the module is destroyed. Clearing module_ makes later removeFromWorld and
// releaseCapsules calls leave the world alone and free only what the cloth owns.
void Cloth::detach() {
    inWorld_ = false;
    for (auto& c : capsuleBodies_) c->inWorld = false;
    module_ = nullptr;
}

bool Cloth::build(ClothModule& module) {
    auto* renderer = entity().get<MeshRenderer>();
    if (!renderer || columns < 2 || rows < 2) {
        Log::error("Cloth on '" + entity().name() + "': needs a MeshRenderer and a grid of at least 2 × 2");
        buildFailed_ = true;
        return false;
    }
    const auto count = static_cast<std::size_t>(columns * rows);
    if (renderer->mesh && renderer->mesh->positions.size() == count) {
        mesh_ = std::make_shared<Mesh>(*renderer->mesh);
        if (mesh_->normals.size() != count) mesh_->recomputeNormals();
    } else {
        mesh_ = makeGrid(columns, rows, size);
    }
    renderer->mesh = mesh_;
    // afterStep overwrites the mesh positions, so the pins need their own copy of the undeformed
    // shape.
    restLocal_ = mesh_->positions;

    const glm::mat4 toWorld = transform().localToWorld();
    std::vector<btVector3> x;
    x.reserve(count);
    for (const auto& p : restLocal_) x.push_back(bt(glm::vec3(toWorld * glm::vec4(p, 1.0f))));
    body_ = std::make_unique<btSoftBody>(&module.world().getWorldInfo(), static_cast<int>(count), x.data(), nullptr);

    // Stretch links along rows and columns, shear links across both diagonals of each cell.
    auto at = [this](int r, int c) { return r * columns + c; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c + 1 < columns) body_->appendLink(at(r, c), at(r, c + 1));
            if (r + 1 < rows) body_->appendLink(at(r, c), at(r + 1, c));
            if (r + 1 < rows && c + 1 < columns) {
                body_->appendLink(at(r, c), at(r + 1, c + 1));
                body_->appendLink(at(r, c + 1), at(r + 1, c));
            }
        }
    }
    // The soft body starts with material 0, which the links above use by default. This one becomes
    // material 1 and is added even without bending links, because beforeStep writes to both.
    btSoftBody::Material* bend = body_->appendMaterial();
    // Bending links double the solver's work; a cloth built without bend stiffness (a net) has none.
    if (bendStiffness > 0.0f) body_->generateBendingConstraints(2, bend);
    // Spreads the mass evenly, so a 12 × 12 cloth of 1 kg has 1/144 kg per vertex. Pinning comes
    // afterwards, so free vertices keep that share instead of taking over the pinned ones'.
    body_->setTotalMass(std::max(mass, 0.001f));

    pinned_.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if ((pinTop && r == 0) || (pinBottom && r == rows - 1) || (pinLeft && c == 0) ||
                (pinRight && c == columns - 1))
                pinned_.push_back(static_cast<std::uint32_t>(at(r, c)));
        }
    }
    for (auto i : extraPins)
        if (i < count) pinned_.push_back(i);
    // Corners on two pinned edges are added once, but extraPins may repeat an edge vertex; sorting
    // makes duplicates adjacent for unique and serves the search in isPinned.
    std::sort(pinned_.begin(), pinned_.end());
    pinned_.erase(std::unique(pinned_.begin(), pinned_.end()), pinned_.end());
    // Mass 0 gives the node an inverse mass of 0, so neither gravity nor links move it; only
    // syncPins does.
    for (auto i : pinned_) body_->setMass(static_cast<int>(i), 0);
    pinnedTo_ = toWorld;

    body_->m_cfg.kKHR = 1;  // moving colliders push as hard as still ones
    body_->m_cfg.kCHR = 1;
    // Nodes collide with rigid shapes through the signed distance field. No soft-against-soft flag
    // is set, so cloths pass through each other and themselves.
    body_->m_cfg.collisions = btSoftBody::fCollision::SDF_RS;
    body_->getCollisionShape()->setMargin(thickness);
    // Bullet must not put the body to sleep by itself; wantsStep decides that.
    body_->setActivationState(DISABLE_DEACTIVATION);
    // The solver works through links one after another; shuffling them keeps the row-by-row build
    // order from pulling the cloth to one side.
    body_->randomizeConstraints();
    body_->updateConstants();
    return true;
}

void Cloth::beforeStep(ClothModule& module, float dt) {
    if (!body_ && (buildFailed_ || !build(module))) return;
    if (!inWorld_) {
        module.world().addSoftBody(body_.get());
        inWorld_ = true;
    }
    body_->m_cfg.kDP = std::clamp(damping, 0.0f, 1.0f);
    body_->m_cfg.piterations = std::max(iterations, 1);
    const float stretch = std::clamp(stiffness, 0.0f, 1.0f), bend = std::clamp(bendStiffness, 0.0f, 1.0f);
    // A link's solver constant is derived from its material's stiffness, so a change takes effect
    // only after updateLinkConstants. Comparing first spares that pass over all links on ordinary
    // steps.
    if (body_->m_materials[0]->m_kLST != stretch || body_->m_materials[1]->m_kLST != bend) {
        body_->m_materials[0]->m_kLST = stretch;
        body_->m_materials[1]->m_kLST = bend;
        body_->updateLinkConstants();
    }
    syncPins();
    syncCapsules(module, dt);
    if (externalAcceleration != glm::vec3(0.0f)) {
        const btVector3 a = bt(externalAcceleration);
        for (int i = 0; i < body_->m_nodes.size(); ++i) {
            auto& n = body_->m_nodes[i];
            // m_im is the inverse mass, so dividing by it turns the acceleration into a force: 2
            // m/s² on a node with m_im 4 (0.25 kg) adds 0.5 N. Pinned nodes have m_im 0 and must
            // be skipped.
            if (n.m_im > 0) n.m_f += a / n.m_im;
        }
    }
}

// Pinned vertices ride with the entity: the net stays on its frame if the goal is moved.
void Cloth::syncPins() {
    const glm::mat4 toWorld = transform().localToWorld();
    // wantsStep compares against the same pinnedTo_, so moving the entity wakes the cloth and
    // updating it here lets the cloth rest again.
    if (toWorld == pinnedTo_) return;
    pinnedTo_ = toWorld;
    for (auto i : pinned_) {
        auto& n = body_->m_nodes[static_cast<int>(i)];
        // Setting the previous position along with the current one, and clearing the velocity,
        // makes this a plain move that leaves no speed behind in the pin.
        n.m_x = n.m_q = bt(glm::vec3(toWorld * glm::vec4(restLocal_[i], 1.0f)));
        n.m_v.setZero();
    }
}

void Cloth::syncCapsules(ClothModule& module, float) {
    auto& world = module.world();
    if (capsulesChanged_) {
        // The old bodies must leave the world and the distance field before new ones take their
        // place.
        releaseCapsules();
        for (const auto& c : capsules_) {
            auto cb = std::make_unique<CapsuleBody>();
            cb->entity = c.entity;
            cb->center = c.center;
            cb->shape = capsuleShape(c);
            cb->body =
                std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, cb->shape.get()));
            cb->body->setCollisionFlags(cb->body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet derives a kinematic body's speed from its change of pose, and does not do so
            // for a sleeping body.
            cb->body->setActivationState(DISABLE_DEACTIVATION);
            capsuleBodies_.push_back(std::move(cb));
        }
        capsulesChanged_ = false;
    }
    for (auto& cb : capsuleBodies_) {
        Entity* e = cb->entity.get();
        if (!e) {  // the collider's object is gone: it stops pushing
            if (cb->inWorld) world.removeRigidBody(cb->body.get());
            cb->inWorld = false;
            continue;
        }
        const glm::vec3 p = e->transform().transformPoint(cb->center);
        const glm::quat q = e->transform().rotation();
        // btQuaternion takes w last, unlike glm's constructor, so the components are passed by
        // name.
        const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), bt(p));
        cb->body->setWorldTransform(pose);
        if (!cb->inWorld) {
            cb->body->setInterpolationWorldTransform(pose);  // appears at rest, not flying in
            world.addRigidBody(cb->body.get());
            cb->inWorld = true;
        }
    }
}

namespace {
constexpr float kRestSpeed = 0.03f;  // m/s: slower than this everywhere counts as still
constexpr int kSettleSteps = 25;     // still for this many steps before it sleeps
constexpr float kWakeMargin = 1.0f;  // a capsule this close to the cloth's box wakes it
}  // namespace

// True if this cloth needs a step. The early returns skip the capsule loop and leave
// capsuleSeenAt_ untouched, so movement is measured from the last time the loop ran.
bool Cloth::wantsStep() const {
    if (!body_ || !inWorld_ || capsulesChanged_) return true;
    if (!sleepsOutOfReach && restingSteps_ < kSettleSteps) return true;
    if (externalAcceleration != glm::vec3(0.0f)) return true;
    if (transform().localToWorld() != pinnedTo_) return true;
    btVector3 lo, hi;
    body_->getAabb(lo, hi);
    bool wake = false, inReach = false;
    // A new entry starts absurdly far away, so a capsule checked for the first time counts as
    // moved.
    capsuleSeenAt_.resize(capsules_.size(), glm::vec3(1e9f));
    for (std::size_t i = 0; i < capsules_.size(); ++i) {
        const ClothCapsule& c = capsules_[i];
        const Entity* e = c.entity.get();
        if (!e || !e->activeInHierarchy()) continue;
        const glm::vec3 p = e->transform().transformPoint(c.center);
        // Only a capsule that moves near the cloth wakes it: a ball lying in the net does not.
        const bool moved = glm::distance(p, capsuleSeenAt_[i]) > 1e-3f;
        capsuleSeenAt_[i] = p;
        // Generous enough for any orientation of the capsule. A ball of radius 0.11 and height
        // 0.22 gets 0.11 + 0.11 + 1 = 1.22 m around the cloth's box.
        const float reach = c.radius + c.height * 0.5f + kWakeMargin;
        const bool near = p.x <= hi.x() + reach && p.y <= hi.y() + reach && p.z <= hi.z() + reach &&
                          p.x >= lo.x() - reach && p.y >= lo.y() - reach && p.z >= lo.z() - reach;
        wake = wake || (near && moved);
        inReach = inReach || near;
    }
    // Out of reach it has settled by definition; in reach it settles before a still ball lets it sleep.
    return wake || (sleepsOutOfReach && inReach && restingSteps_ < kSettleSteps);
}

void Cloth::afterStep() {
    if (!body_ || !inWorld_) return;
    float fastest = 0.0f;
    for (int i = 0; i < body_->m_nodes.size(); ++i) fastest = std::max(fastest, body_->m_nodes[i].m_v.length2());
    // Compares squared speeds (0.03² = 0.0009) to avoid a root per vertex. One vertex at or above
    // the limit starts the count over.
    restingSteps_ = fastest < kRestSpeed * kRestSpeed ? restingSteps_ + 1 : 0;
    const glm::mat4 toLocal = glm::inverse(transform().localToWorld());
    for (int i = 0; i < body_->m_nodes.size(); ++i)
        mesh_->positions[static_cast<std::size_t>(i)] = glm::vec3(toLocal * glm::vec4(gl(body_->m_nodes[i].m_x), 1.0f));
    writeNormals();
    ++mesh_->version;
}

// Normals straight from the grid (down × right through each vertex's neighbours): one pass, no
// per-triangle accumulation, same facing as the grid's triangles.
void Cloth::writeNormals() {
    auto& p = mesh_->positions;
    auto& n = mesh_->normals;
    n.resize(p.size());
    for (int r = 0; r < rows; ++r) {
        // Clamping makes border vertices use a one-sided difference: row 0 takes rows 0 and 1,
        // where an inner row takes the rows above and below it.
        const int up = std::max(r - 1, 0), down = std::min(r + 1, rows - 1);
        for (int c = 0; c < columns; ++c) {
            const int left = std::max(c - 1, 0), right = std::min(c + 1, columns - 1);
            const glm::vec3 d = p[down * columns + c] - p[up * columns + c];
            const glm::vec3 h = p[r * columns + right] - p[r * columns + left];
            const glm::vec3 v = glm::cross(d, h);
            const float len = glm::length(v);
            // Where neighbours coincide or line up, the cross product has almost no length and
            // dividing would give NaN or noise, so the normal falls back to +z.
            n[r * columns + c] = len > 1e-12f ? v / len : glm::vec3(0, 0, 1);
        }
    }
}

// The flags make repeated calls harmless, which matters because onDisable, onDestroy and the
// destructor all come through here.
void Cloth::removeFromWorld() {
    if (!module_) return;
    auto& world = module_->world();
    if (inWorld_ && body_) world.removeSoftBody(body_.get());
    inWorld_ = false;
    for (auto& cb : capsuleBodies_) {
        if (cb->inWorld) world.removeRigidBody(cb->body.get());
        cb->inWorld = false;
    }
}

void Cloth::releaseCapsules() {
    for (auto& cb : capsuleBodies_) {
        if (!module_) continue;
        if (cb->inWorld) module_->world().removeRigidBody(cb->body.get());
        // The distance field caches cells per shape: a new shape at a freed address must not
        // inherit them.
        module_->world().getWorldInfo().m_sparsesdf.RemoveReferences(cb->shape.get());
    }
    capsuleBodies_.clear();
}

}  // namespace engine
