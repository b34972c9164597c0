#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavigationModule.h"

namespace {

// A pitch baked again, in another runtime, takes the tile already baked and answers as the first
// bake did; a pitch differing by one obstacle, or by its settings, bakes anew.
TEST(NavMeshCache, APitchIsBakedOncePerProcessAndAnyChangeBakesAgain) {
    engine::NavBuildInput pitch = engine::NavBuildInput::rectangle({-37.0f, -11.0f}, {23.0f, 13.0f});
    pitch.addObstacle({0.0f, 0.5f, 0.0f}, {2.0f, 0.5f, 2.0f});
    const glm::vec3 probe{0.5f, 0.0f, 0.5f};  // inside the obstacle: the answer is its nearest edge

    engine::Runtime first;
    auto& nav = first.addModule<engine::NavigationModule>();
    const std::size_t before = engine::NavMeshCache::bakes();
    ASSERT_TRUE(nav.bake(pitch));
    EXPECT_EQ(engine::NavMeshCache::bakes(), before + 1);
    const auto answer = nav.nearestPoint(probe, 5.0f);
    ASSERT_TRUE(answer);

    engine::Runtime second;
    auto& again = second.addModule<engine::NavigationModule>();
    ASSERT_TRUE(again.bake(pitch));
    EXPECT_EQ(engine::NavMeshCache::bakes(), before + 1);
    EXPECT_EQ(again.nearestPoint(probe, 5.0f), answer);

    engine::NavBuildInput moved = pitch;
    moved.obstacles[0].center.x += 1.0f;
    ASSERT_TRUE(again.bake(moved));
    EXPECT_EQ(engine::NavMeshCache::bakes(), before + 2);
    EXPECT_NE(again.nearestPoint(probe, 5.0f), answer);
    engine::NavBuildInput finer = pitch;
    finer.settings.cellSize = 0.25f;
    ASSERT_TRUE(again.bake(finer));
    EXPECT_EQ(engine::NavMeshCache::bakes(), before + 3);
}

}  // namespace
