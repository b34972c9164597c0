#include <gtest/gtest.h>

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

}  // namespace
