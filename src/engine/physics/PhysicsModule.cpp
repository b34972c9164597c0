/*
 * Mirrors the enabled colliders and rigid bodies of the runtime's entities in a Bullet world.
 * Whenever one is enabled or disabled, its entity is taken apart and rebuilt: an enabled body
 * takes the first enabled collider as its shape, and without such a body each enabled collider
 * becomes a static object. A step copies entity poses in, simulates, copies dynamic poses out and
 * then reports contacts. The synced pose kept on each object is the last one exchanged, which is
 * how a move made by code is told from one made by the simulation. Queries search the same world
 * through a layer and trigger filter.
 */
#include "engine/physics/PhysicsModule.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/math/Ray.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionPools.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DragLaw.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

namespace {

// Broadphase groups. Static and kinematic objects never pair with each other (neither moves the
// other), except that triggers see kinematic bodies as well as dynamic ones.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;

constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
// Bullet makes a pair only if each side's mask contains the other side's group. A static trigger
// and a static collider therefore never meet, while a trigger on a body does meet static
// colliders. No trigger mask contains the trigger group, so two triggers do not pair either.
constexpr int kStaticMask = kDynamicGroup | kTriggerGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup;
constexpr int kStaticTriggerMask = kDynamicGroup | kKinematicGroup;
constexpr int kBodyTriggerMask = kDynamicGroup | kKinematicGroup | kStaticGroup;

Collider* colliderOf(const btCollisionObject* o) { return static_cast<Collider*>(o->getUserPointer()); }

// Bodies without a collider have a null pointer here and stay invisible to queries. A layer
// outside 0..31 has no bit, so it fails even against kAllLayers.
bool accepts(const Collider* c, LayerMask mask, bool hitTriggers) {
    return c && inMask(c->layer(), mask) && (hitTriggers || !c->isTrigger());
}

// Does nothing if the item is absent, so callers need not check first, and keeps the order of the
// rest.
template <class Vec, class T>
void eraseOne(Vec& v, T* item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) v.erase(it);
}

// A Bullet ray callback that passes over colliders outside the layer mask, and triggers on request.
template <class Base>
struct LayerFilteredRay : Base {
    LayerFilteredRay(const btVector3& from, const btVector3& to, LayerMask m, bool t)
        : Base(from, to), mask(m), triggers(t) {}
    // The base test uses Bullet's default query group, which equals kDynamicGroup. Each object
    // mask above contains that group; a mask without it would hide its objects from rays and
    // overlap tests.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Base::needsCollision(proxy) &&
               accepts(colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    LayerMask mask;
    bool triggers;
};
using ClosestFiltered = LayerFilteredRay<btCollisionWorld::ClosestRayResultCallback>;
using AllFiltered = LayerFilteredRay<btCollisionWorld::AllHitsRayResultCallback>;

// Bullet calls addSingleResult once per contact point, so a collider touched at several points
// arrives several times and has to be filtered down to one entry.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* q, LayerMask m, bool t) : query(q), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) &&
               accepts(colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet can also report points where the shapes are near but still apart; a distance of 0
        // counts as touching.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe may be on either side of the reported pair.
        const btCollisionObject* other =
            w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = colliderOf(other);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    const btCollisionObject* query;
    LayerMask mask;
    bool triggers;
    std::vector<Collider*> found;
};

void entityPose(const Entity& e, glm::vec3& position, glm::quat& rotation) {
    position = e.transform().position();
    rotation = e.transform().rotation();
}

}  // namespace

// The world holds pointers to the members above it, so they must be declared before it; they are
// then also destroyed after it.
struct PhysicsModule::Bullet {
    btDefaultCollisionConfiguration config{collisionPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape emptyShape;  // the shape of a body whose entity has no enabled collider
};

PhysicsModule::PhysicsModule(Runtime& runtime)
    : bt_(std::make_unique<Bullet>()), contacts_(std::make_unique<ContactTracker>()) {
    bt_->world.setGravity(toBt(gravity_));
    // Components join one at a time, and refresh ignores those not yet registered. A collider
    // listed before its entity's body is first added as a static object and moves to the body when
    // the body's turn comes.
    for (const auto& e : runtime.entities()) {
        for (std::size_t i = 0; i < e->components().size(); ++i) {
            Component* c = e->components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (auto* col = dynamic_cast<Collider*>(c))
                colliderEnabled(*col);
            else if (auto* body = dynamic_cast<Rigidbody*>(c))
                bodyEnabled(*body);
        }
    }
}

PhysicsModule::~PhysicsModule() {
    // detach erases from the list being walked, hence the copies. Everything leaves the world
    // before bt_ is destroyed.
    for (Collider* c : std::vector<Collider*>(statics_)) detach(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) detach(*b);
    // The enabled lists also hold colliders that are not in the world, such as the second collider
    // of a body, and these must lose their module pointer too.
    for (Collider* c : enabledColliders_) {
        c->module_ = nullptr;
        c->contactId_ = 0;
    }
    for (Rigidbody* b : enabledBodies_) b->module_ = nullptr;
}

btDiscreteDynamicsWorld& PhysicsModule::world() { return bt_->world; }

std::size_t PhysicsModule::touchingPairCount() const { return contacts_->touchingCount(); }

void PhysicsModule::setGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    bt_->world.setGravity(toBt(gravity));
    // Bullet's setGravity writes the new value into active bodies itself, so each body's own
    // settings are applied again on top.
    for (Rigidbody* b : bodies_) b->applySettings();
}

// ---------------------------------------------------------------- membership

void PhysicsModule::colliderEnabled(Collider& c) {
    c.module_ = this;
    // Ids start at 1, which leaves 0 to mean not enabled. The id and module_ are set before
    // refresh because refresh takes in only colliders whose module_ is this module.
    c.contactId_ = ++nextContactId_;
    enabledColliders_.push_back(&c);
    refresh(c.entity());
}

void PhysicsModule::colliderDisabled(Collider& c) {
    // Cleared before refresh so that the rebuild leaves this collider out. If it was the shape of
    // a body, the entity's next enabled collider takes its place.
    c.module_ = nullptr;
    c.contactId_ = 0;
    eraseOne(enabledColliders_, &c);
    detach(c);
    refresh(c.entity());
}

void PhysicsModule::bodyEnabled(Rigidbody& b) {
    b.module_ = this;
    enabledBodies_.push_back(&b);
    refresh(b.entity());
}

void PhysicsModule::bodyDisabled(Rigidbody& b) {
    // With the body no longer registered, refresh puts the entity's enabled colliders back as
    // static objects.
    b.module_ = nullptr;
    eraseOne(enabledBodies_, &b);
    detach(b);
    refresh(b.entity());
}

void PhysicsModule::forget(Collider& c) {
    // Read first, because detach clears the link. The body must leave the world as well, since its
    // Bullet object still uses this collider's shape; it returns with the empty shape. Unlike
    // colliderDisabled, this does not walk the entity's components, so no other collider takes
    // over.
    Rigidbody* body = c.body_;
    detach(c);
    if (body) {
        detach(*body);
        if (body->module_ == this) attachBody(*body, nullptr);
    }
    c.module_ = nullptr;
    c.contactId_ = 0;
    eraseOne(enabledColliders_, &c);
}

void PhysicsModule::forget(Rigidbody& b) {
    // The entity is not rebuilt here, so a collider that served this body is left out of the world
    // until the next refresh.
    detach(b);
    b.module_ = nullptr;
    eraseOne(enabledBodies_, &b);
}

void PhysicsModule::refresh(Entity& e) {
    Rigidbody* body = nullptr;
    Collider* first = nullptr;
    bool several = false;
    for (const auto& owned : e.components()) {
        if (auto* c = dynamic_cast<Collider*>(owned.get())) {
            // Each collider is detached, enabled or not, so that none stays behind in its former
            // role when the entity switches between static and body.
            detach(*c);
            if (c->module_ == this) {
                several = several || first;
                if (!first) first = c;
            }
        } else if (auto* b = dynamic_cast<Rigidbody*>(owned.get())) {
            if (!body) body = b;
        }
    }
    // Taking the body out saves its velocity, and attachBody restores it, so a rebuild in
    // mid-flight does not stop a dynamic body.
    if (body) detach(*body);
    if (body && body->module_ == this) {
        if (several) Log::warning("Only the first collider of '" + e.name() + "' is part of its rigid body");
        attachBody(*body, first);
        return;
    }
    for (const auto& owned : e.components())
        if (auto* c = dynamic_cast<Collider*>(owned.get()); c && c->module_ == this) attachStatic(*c);
}

void PhysicsModule::detach(Collider& c) {
    // The Bullet object itself is kept, and attachStatic uses it again.
    if (c.staticInWorld_) {
        bt_->world.removeCollisionObject(c.staticObject_.get());
        c.staticInWorld_ = false;
        eraseOne(statics_, &c);
    }
    c.body_ = nullptr;
}

void PhysicsModule::detach(Rigidbody& b) {
    // Makes a second call harmless: bodyDisabled detaches the body and refresh then tries again.
    if (!b.inWorld_) return;
    // Only a body that was dynamic and stays dynamic has a velocity to keep.
    if (!b.body_->isKinematicObject() && !b.isKinematic_) {
        b.velocity_ = toGlm(b.body_->getLinearVelocity());
        b.angularVelocity_ = toGlm(b.body_->getAngularVelocity());
    }
    bt_->world.removeRigidBody(b.body_.get());
    b.inWorld_ = false;
    eraseOne(bodies_, &b);
    // The link runs both ways, and both ends are cleared together.
    if (b.collider_) b.collider_->body_ = nullptr;
    b.collider_ = nullptr;
}

void PhysicsModule::attachStatic(Collider& c) {
    c.buildShape();
    if (!c.staticObject_) c.staticObject_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.staticObject_;
    o.setCollisionShape(c.shape_.get());
    o.setUserPointer(&c);
    // A trigger still produces contact manifolds, which ContactTracker needs, but the solver does
    // not push anything because of them.
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                        (c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    o.setFriction(c.material_.friction);
    o.setRestitution(c.material_.bounciness);
    // Filling the synced pose here keeps the next readPoses from taking the placement for a move.
    c.staticPose(c.syncedPosition_, c.syncedRotation_);
    o.setWorldTransform(toBt(c.syncedPosition_, c.syncedRotation_));
    bt_->world.addCollisionObject(&o, c.isTrigger_ ? kTriggerGroup : kStaticGroup,
                                  c.isTrigger_ ? kStaticTriggerMask : kStaticMask);
    c.staticInWorld_ = true;
    statics_.push_back(&c);
}

void PhysicsModule::attachBody(Rigidbody& b, Collider* shapeSource) {
    if (shapeSource) shapeSource->buildShape();
    // With the empty shape a body without a collider still falls and reacts to forces, but makes
    // no contacts.
    btCollisionShape* shape = shapeSource ? shapeSource->bodyShape() : &bt_->emptyShape;
    if (!b.body_) {
        b.motion_ = std::make_unique<btDefaultMotionState>();
        b.body_ =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(b.mass_, b.motion_.get(), shape));
    } else {
        b.body_->setCollisionShape(shape);
    }
    btRigidBody& body = *b.body_;
    b.collider_ = shapeSource;
    if (shapeSource) shapeSource->body_ = &b;
    const bool trigger = shapeSource && shapeSource->isTrigger_;
    // Null without a collider, which ContactTracker and the query filter both check for.
    body.setUserPointer(shapeSource);
    // Changes just this one bit, because the flags also hold whether the body is kinematic.
    body.setCollisionFlags(trigger ? (body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE)
                                   : (body.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE));
    const PhysicsMaterial material = shapeSource ? shapeSource->material_ : PhysicsMaterial{};
    body.setFriction(material.friction);
    body.setRestitution(material.bounciness);

    b.applySettings();  // first: placing a body depends on whether it is kinematic
    entityPose(b.entity(), b.syncedPosition_, b.syncedRotation_);
    const btTransform pose = toBt(b.syncedPosition_, b.syncedRotation_);
    body.setCenterOfMassTransform(pose);
    // For a kinematic body, setCenterOfMassTransform puts the previous pose into the interpolation
    // transform, and Bullet derives the velocity from the difference between the two. Setting it
    // afterwards to the new pose, along with the motion state, keeps the placement from counting
    // as a fast move.
    body.setInterpolationWorldTransform(pose);
    b.motion_->setWorldTransform(pose);
    body.clearForces();
    // A kinematic body gets its velocity from its movement, so there is nothing to restore.
    if (!b.isKinematic_) {
        body.setLinearVelocity(toBt(b.velocity_));
        body.setAngularVelocity(toBt(b.angularVelocity_));
    }
    int group = b.isKinematic_ ? kKinematicGroup : kDynamicGroup;
    int mask = b.isKinematic_ ? kKinematicMask : kDynamicMask;
    // The trigger group replaces the kinematic or dynamic one, so a trigger on a moving body pairs
    // by the trigger rules.
    if (trigger) {
        group = kTriggerGroup;
        mask = kBodyTriggerMask;
    }
    bt_->world.addRigidBody(&body, group, mask);
    b.applySettings();  // adding resets gravity and the activation state of kinematic bodies
    b.inWorld_ = true;
    bodies_.push_back(&b);
}

// ---------------------------------------------------------------- stepping

void PhysicsModule::readPoses(float dt) {
    glm::vec3 p;
    glm::quat q;
    for (Collider* c : statics_) {
        c->staticPose(p, q);
        // Exact comparison works because the synced pose is a stored copy of the same values, not
        // a recomputed one.
        if (p == c->syncedPosition_ && q == c->syncedRotation_) continue;
        c->syncedPosition_ = p;
        c->syncedRotation_ = q;
        c->staticObject_->setWorldTransform(toBt(p, q));
    }
    for (Rigidbody* b : bodies_) {
        btRigidBody& body = *b->body_;
        entityPose(b->entity(), p, q);
        const bool moved = p != b->syncedPosition_ || q != b->syncedRotation_;
        if (moved) {
            b->syncedPosition_ = p;
            b->syncedRotation_ = q;
            // Kinematic bodies take the pose through their motion state, which gives them the
            // velocity of the move; a dynamic body moved from code is teleported.
            b->motion_->setWorldTransform(toBt(p, q));
            if (!b->isKinematic_) {
                body.setCenterOfMassTransform(toBt(p, q));
                // Bullet does not simulate a sleeping body, so a teleported one would otherwise
                // hang in its new place.
                body.activate(true);
            }
        }
        // Drag and pending forces apply to dynamic bodies only.
        if (b->isKinematic_) continue;
        const bool pushed = b->pendingForce_ != glm::vec3(0.0f) || b->pendingTorque_ != glm::vec3(0.0f) ||
                            b->pendingAngularAcceleration_ != glm::vec3(0.0f);
        if (pushed) body.activate(true);
        // A sleeping body has been woken above if it was moved or pushed; otherwise it is left at
        // rest.
        if (!body.isActive()) continue;
        // With a drag of 0.5 and a step of 0.02 the factor is 0.99, so 10 m/s becomes 9.9 before
        // forces are integrated.
        body.setLinearVelocity(body.getLinearVelocity() * dragFactor(b->drag, dt));
        // The angular acceleration is added straight to the velocity, without regard to inertia.
        // The angular factor keeps locked axes still, which Bullet does by itself for torques.
        body.setAngularVelocity(body.getAngularVelocity() * dragFactor(b->angularDrag, dt) +
                                toBt(b->pendingAngularAcceleration_ * dt) * body.getAngularFactor());
        if (pushed) {
            body.applyCentralForce(toBt(b->pendingForce_));
            body.applyTorque(toBt(b->pendingTorque_));
            // Pending values last for one step, and Bullet clears its own force totals at the end
            // of stepSimulation.
            b->pendingForce_ = b->pendingTorque_ = b->pendingAngularAcceleration_ = glm::vec3(0.0f);
        }
        // Taken after drag but before gravity, forces and contacts act; ContactTracker reports it
        // as the speed of impact.
        b->impactVelocity_ = toGlm(body.getLinearVelocity());
    }
}

void PhysicsModule::writePoses() {
    for (Rigidbody* b : bodies_) {
        // Kinematic bodies follow their entity, and a sleeping body has not moved.
        if (b->isKinematic_ || !b->body_->isActive()) continue;
        const btTransform& t = b->body_->getWorldTransform();
        Transform& tr = b->transform();
        tr.setPosition(toGlm(t.getOrigin()));
        tr.setRotation(toGlm(t.getRotation()));
        // Read back what the transform holds, so rounding is not mistaken for a teleport.
        b->syncedPosition_ = tr.position();
        b->syncedRotation_ = tr.rotation();
    }
}

void PhysicsModule::step(float dt) {
    if (dt <= 0.0f) return;
    readPoses(dt);
    // With 0 as the maximum number of substeps, Bullet advances by exactly dt in a single step
    // instead of splitting the time into its own fixed steps.
    bt_->world.stepSimulation(dt, 0);
    writePoses();
    // Comes last so that handlers see the new poses and can add or remove objects while Bullet is
    // not stepping.
    contacts_->update(bt_->dispatcher);
}

void PhysicsModule::onSceneUnloaded(Runtime&) { contacts_->forgetStale(); }

// ---------------------------------------------------------------- queries

std::optional<RaycastHit> PhysicsModule::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 LayerMask mask, bool hitTriggers) const {
    const float len = glm::length(direction);
    // A direction this short cannot be normalised. The negated comparison also turns away a NaN
    // distance.
    if (len < 1e-6f || !(maxDistance > 0.0f)) return std::nullopt;
    const glm::vec3 dir = direction / len;
    // An infinite distance becomes 10000, which keeps the end point finite.
    const float reach = std::min(maxDistance, kUnlimited);
    const btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
    ClosestFiltered cb(from, to, mask, hitTriggers);
    bt_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    // The fraction runs from 0 to 1 along the ray, so 0.2 of a reach of 50 is a distance of 10,
    // whatever the length of the direction passed in. The collider is not null, because the filter
    // rejects objects without one.
    return RaycastHit{toGlm(cb.m_hitPointWorld), glm::normalize(toGlm(cb.m_hitNormalWorld)),
                      cb.m_closestHitFraction * reach, colliderOf(cb.m_collisionObject)};
}

std::optional<RaycastHit> PhysicsModule::raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                 bool hitTriggers) const {
    return raycast(ray.origin, ray.direction, maxDistance, mask, hitTriggers);
}

std::vector<RaycastHit> PhysicsModule::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, LayerMask mask, bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    const float len = glm::length(direction);
    if (len < 1e-6f || !(maxDistance > 0.0f)) return hits;
    const glm::vec3 dir = direction / len;
    const float reach = std::min(maxDistance, kUnlimited);
    const btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
    AllFiltered cb(from, to, mask, hitTriggers);
    bt_->world.rayTest(from, to, cb);
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i)
        hits.push_back(RaycastHit{toGlm(cb.m_hitPointWorld[i]), glm::normalize(toGlm(cb.m_hitNormalWorld[i])),
                                  cb.m_hitFractions[i] * reach, colliderOf(cb.m_collisionObjects[i])});
    // Bullet reports hits in the order it visits objects, not by distance.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsModule::overlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                    bool hitTriggers) const {
    // A radius of zero or less becomes a tiny sphere, so the query then acts almost like a point
    // test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world; contactTest checks it against the objects there, so
    // it can live on the stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCollector cb(&probe, mask, hitTriggers);
    bt_->world.contactTest(&probe, cb);
    // A member of a local object is not moved by itself on return, so without std::move the list
    // would be copied.
    return std::move(cb.found);
}

}  // namespace engine
