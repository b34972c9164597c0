/*
 * Each touching pair gets a 64-bit key, and both the pairs found after this step and those kept
 * from the last one are held in key order, so a single merge pass in update yields what began and
 * what ended. The changes are filled in completely, the kept list is replaced, and deliver then
 * calls the two sides one after the other. A pair is recognised by its contact ids as well as its
 * handles, so a collider that was disabled and enabled again counts as a new one.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::toGlm;

namespace {

// Manifold points farther apart than this are predictions of the sweep, not contacts yet.
constexpr float kTouchDistance = 0.04f;

// One close point is enough: distances of 0.1 and 0.03 pass through the second. A manifold without
// points does not touch.
bool touching(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i)
        if (m.getContactPoint(i).getDistance() <= kTouchDistance) return true;
    return false;
}

// The cast relies on PhysicsModule storing a Collider* in the user pointer. It is null for a body
// that has no collider.
Collider* colliderOf(const btCollisionObject* o) { return static_cast<Collider*>(o->getUserPointer()); }

}  // namespace

// PhysicsModule sets the contact id to 0 on disable and hands out a new one on enable, so a pair
// recorded with id 7 stays dead even if its collider returns as 12.
bool ContactTracker::live(const Pair& p) {
    const Collider* a = p.a.get();
    const Collider* b = p.b.get();
    return a && b && a->contactId_ == p.idA && b->contactId_ == p.idB && !a->entity().destroyRequested() &&
           !b->entity().destroyRequested();
}

// Entering pairs ask for the velocity saved before the step, since the solver has already changed
// the current one by the time update runs.
glm::vec3 ContactTracker::velocityOf(const Collider& c, bool impact) {
    const Rigidbody* body = c.attachedRigidbody();
    if (!body) return glm::vec3(0.0f);
    // A kinematic body's velocity is that of its movement in the step just taken.
    if (impact && !body->isKinematic()) return body->impactVelocity_;
    return body->velocity();
}

void ContactTracker::update(btDispatcher& dispatcher) {
    found_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (!touching(*m)) continue;
        Collider* c0 = colliderOf(m->getBody0());
        Collider* c1 = colliderOf(m->getBody1());
        if (!c0 || !c1 || c0 == c1) continue;
        // Bullet may report the two bodies in either order. Sorting by id gives the same key each
        // time: ids 3 and 7 make 3 · 2^32 + 7 whichever is body 0.
        const bool aIsBody0 = c0->contactId_ < c1->contactId_;
        Collider* a = aIsBody0 ? c0 : c1;
        Collider* b = aIsBody0 ? c1 : c0;
        Found f;
        f.pair.key = (std::uint64_t{a->contactId_} << 32) | b->contactId_;
        f.pair.a = a;
        f.pair.b = b;
        f.pair.idA = a->contactId_;
        f.pair.idB = b->contactId_;
        f.pair.trigger = a->isTrigger() || b->isTrigger();
        f.manifold = m;
        f.aIsBody0 = aIsBody0;
        found_.push_back(f);
    }
    // Both std::unique below and the merge with touching_ need ascending keys.
    std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return x.pair.key < y.pair.key; });
    // A pair can own a swept prediction and a contact manifold at once; count it once.
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Found& x, const Found& y) { return x.pair.key == y.pair.key; }),
                 found_.end());

    changes_.clear();
    std::size_t old = 0;
    for (const Found& f : found_) {
        // With old keys 2 and 5 and found keys 5 and 9, 2 is passed over and exits, 5 matches and
        // stays silent, and 9 enters.
        while (old < touching_.size() && touching_[old].key < f.pair.key) {
            if (live(touching_[old])) changes_.push_back(Change{false, touching_[old], {}, {}, {}});
            ++old;
        }
        if (old < touching_.size() && touching_[old].key == f.pair.key) {
            ++old;
            continue;
        }
        Change enter{true, f.pair, {}, {}, {}};
        const btPersistentManifold& m = *f.manifold;
        for (int i = 0; i < m.getNumContacts(); ++i) {
            const btManifoldPoint& p = m.getContactPoint(i);
            // touching() accepted the manifold for one near point; the others may still be
            // predictions.
            if (p.getDistance() > kTouchDistance) continue;
            // Bullet's normal points from body 1 towards body 0.
            const glm::vec3 normal = toGlm(p.m_normalWorldOnB) * (f.aIsBody0 ? 1.0f : -1.0f);
            enter.contacts.push_back(ContactPoint{
                (toGlm(p.getPositionWorldOnA()) + toGlm(p.getPositionWorldOnB())) * 0.5f, normal, p.getDistance()});
        }
        enter.velocityA = velocityOf(*f.pair.a, true);
        enter.velocityB = velocityOf(*f.pair.b, true);
        changes_.push_back(std::move(enter));
    }
    for (; old < touching_.size(); ++old)
        if (live(touching_[old])) changes_.push_back(Change{false, touching_[old], {}, {}, {}});

    // From here on the manifold pointers in found_ are not read again, so handlers may change the
    // world. Keeping the new pairs also keeps their trigger flag, which decides the kind of exit
    // call later.
    touching_.clear();
    for (const Found& f : found_) touching_.push_back(f.pair);
    for (Change& c : changes_)
        if (!c.enter && live(c.pair)) {
            c.velocityA = velocityOf(*c.pair.a, false);
            c.velocityB = velocityOf(*c.pair.b, false);
        }

    for (const Change& c : changes_) deliver(c);
}

void ContactTracker::deliver(const Change& change) {
    const Pair& pair = change.pair;
    auto callSide = [&](bool sideA) {
        if (!live(pair)) return;
        Collider& self = sideA ? *pair.a : *pair.b;
        Collider& other = sideA ? *pair.b : *pair.a;
        Collision collision;
        if (!pair.trigger) {
            collision.collider = &other;
            collision.rigidbody = other.attachedRigidbody();
            // If a moves at 3 and b at -1 along an axis, a receives 4 and b receives -4.
            collision.relativeVelocity =
                sideA ? change.velocityA - change.velocityB : change.velocityB - change.velocityA;
            collision.contacts = change.contacts;
            // The stored normals point towards a, so b gets them reversed in its own copy.
            if (!sideA)
                for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
        }
        Entity& entity = self.entity();
        // Index walk: a handler may add components to this entity.
        for (std::size_t i = 0; i < entity.components().size(); ++i) {
            // The handler called just before may have disabled or destroyed either collider.
            if (!live(pair)) return;
            Component& target = *entity.components()[i];
            if (!target.isActiveAndEnabled()) continue;
            if (pair.trigger) {
                if (change.enter)
                    target.onTriggerEnter(other);
                else
                    target.onTriggerExit(other);
            } else {
                if (change.enter)
                    target.onCollisionEnter(collision);
                else
                    target.onCollisionExit(collision);
            }
        }
    };
    callSide(true);
    callSide(false);
}

void ContactTracker::forgetStale() {
    // remove_if keeps the remaining pairs in key order, which the next merge depends on.
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(), [](const Pair& p) { return !live(p); }),
                    touching_.end());
}

}  // namespace engine
