#include <gtest/gtest.h>

#include "engine/EngineModules.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ball/InputManager.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

using testing_support::traceLines;

namespace {

class InputManagerTest : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    velmora::InputManager& input = world.create("InputManager").add<velmora::InputManager>();
    std::size_t idles() { return traceLines(world.runtime.trace(), "notToughForLong").size(); }
};

TEST_F(InputManagerTest, IdleEventsEveryTenSecondsOnlyWhileNothingIsHeld) {
    world.frame();
    world.runtime.input().press({500, 1500});
    world.seconds(30.0);
    EXPECT_EQ(idles(), 0u);  // a held touch keeps the idle timer still
    world.runtime.input().release({500, 1500});
    world.seconds(25.0);
    EXPECT_EQ(idles(), 2u);  // after 10 s and 20 s
}

TEST_F(InputManagerTest, WithInputOffTouchesRaiseNothingButTheIdleTimerRuns) {
    int drags = 0;
    velmora::InputManager::isCameraDrag.add(this, [&](bool) { ++drags; });
    input.OnKick(glm::vec3(0.0f));
    world.runtime.input().press({500, 1500});
    world.frames(2);
    world.runtime.input().release({500, 1500});
    world.frames(2);
    EXPECT_EQ(drags, 0);
    world.seconds(10.1);
    EXPECT_EQ(idles(), 1u);
    // Back on: a touch away from any kicker drags the camera, and its end is reported too.
    input.OnCameraSwitch();
    world.runtime.input().press({500, 1500});
    world.frames(2);
    world.runtime.input().release({500, 1500});
    world.frames(2);
    velmora::InputManager::isCameraDrag.remove(this);
    EXPECT_EQ(drags, 2);
}

// Only the ground decides whether a press starts a swipe: a player standing between the camera
// and the kicker's feet must not turn a press on them into a camera drag.
TEST(InputManagerGround, APlayerBetweenTheCameraAndTheKickersFeetDoesNotStopTheSwipe) {
    testing_support::TestWorld world;
    engine::installEngineModules(world.runtime);  // physics, so the defender can be hit by a ray
    auto& input = world.create("InputManager").add<velmora::InputManager>();
    engine::Entity& eye = world.create("Main Camera");
    eye.setTag("MainCamera");
    auto& camera = eye.add<engine::Camera>();
    eye.transform().setPosition({0.0f, 3.0f, -9.0f});
    eye.transform().setRotation(engine::Transform::lookRotation({0.0f, -3.0f, 9.0f}));
    engine::Entity& kicker = world.create("Kicker");
    input.currentPlayerTrans = &world.create("AimPivot", &kicker);
    engine::Entity& defender = world.create("Defender");
    // Nearly 4 behind the kicker: the sight line to the kicker's feet crosses his chest.
    defender.transform().setPosition({0.0f, 0.0f, -3.8f});
    defender.add<engine::CapsuleCollider>(0.3f, 1.8f).setCenter({0.0f, 0.9f, 0.0f});
    int drags = 0;
    velmora::InputManager::isCameraDrag.add(&world, [&](bool) { ++drags; });
    world.frame();
    const glm::vec2 feet(camera.worldToScreenPoint(glm::vec3(0.0f), world.runtime.input().screenSize()));
    world.runtime.input().press(feet);
    world.frames(2);
    world.runtime.input().release(feet);
    world.frames(2);
    velmora::InputManager::isCameraDrag.remove(&world);
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(traceLines(world.runtime.trace(), "Ontap").size(), 1u);
}

}  // namespace
