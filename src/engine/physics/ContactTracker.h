#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;

// Turns Bullet's contact manifolds into enter and exit calls. After each step it lists the
// touching collider pairs, compares them with the list of the step before and calls the
// components of both entities. All call data is gathered before the first call, so handlers may
// disable, deactivate or destroy anything; before every single call both colliders are checked
// to be still enabled, active and not being destroyed.
class ContactTracker {
  public:
    void update(btDispatcher& dispatcher);
    // Drops pairs whose colliders are gone (after a scene unload).
    void forgetStale();
    std::size_t touchingCount() const { return touching_.size(); }

  private:
    struct Pair {
        std::uint64_t key = 0;  // lower contact id in the high half
        Handle<Collider> a, b;  // a has the lower contact id
        std::uint32_t idA = 0, idB = 0;
        bool trigger = false;
    };
    struct Found {
        Pair pair;
        const btPersistentManifold* manifold = nullptr;
        bool aIsBody0 = true;
    };
    struct Change {
        bool enter = false;
        Pair pair;
        std::vector<ContactPoint> contacts;  // as seen from a
        glm::vec3 velocityA{0.0f}, velocityB{0.0f};
    };

    static bool live(const Pair& p);
    static glm::vec3 velocityOf(const Collider& c, bool impact);
    void deliver(const Change& change);

    std::vector<Pair> touching_;
    std::vector<Found> found_;
    std::vector<Change> changes_;
};

}  // namespace engine
