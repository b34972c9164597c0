#pragma once
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

namespace engine {

// Bullet's contact and algorithm pools at a size the game's pitches use: the stock 4096 entries
// each cost every world milliseconds of page faults at start-up while a level keeps a few dozen
// contacts. A pool that runs out takes more from the heap, so nothing the world does changes.
inline btDefaultCollisionConstructionInfo collisionPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace engine
