/*
 * Puts virtual cameras into a test world, runs frames and checks which one the brain chooses and
 * what the main camera then shows. The brain writes the chosen position and rotation to its own
 * entity's transform and the field of view to the Camera beside it, so the cases read both. A
 * change of priority or enabled state shows only after a frame, and blends are measured by
 * counting frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

using engine::CameraBrain;
using engine::VirtualCamera;

namespace {

class CameraBrainTest : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    engine::Entity& main = world.create("Main Camera");
    engine::Camera& camera = main.add<engine::Camera>();
    CameraBrain& brain = main.add<CameraBrain>();

    // The camera is live as soon as it is made, so it competes from the next frame on with the
    // priority given here.
    VirtualCamera& virtualAt(const std::string& name, glm::vec3 position, int priority, float fov = 60.0f) {
        engine::Entity& e = world.create(name);
        e.transform().setPosition(position);
        auto& v = e.add<VirtualCamera>();
        v.setPriority(priority);
        v.fieldOfView = fov;
        return v;
    }
    glm::vec3 shown() const { return main.transform().position(); }
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndTheLatestOnATie) {
    auto& low = virtualAt("low", {1, 0, 0}, 10);
    auto& high = virtualAt("high", {2, 0, 0}, 100);
    world.frame();
    EXPECT_EQ(brain.activeCamera(), &high);
    EXPECT_EQ(shown(), glm::vec3(2, 0, 0));  // the first camera is cut to

    // Without a blend each switch shows at once, so the position can be checked after a single
    // frame.
    brain.blendTime = 0.0f;
    low.setPriority(100);  // raised to a tie: the raised one wins
    world.frame();
    EXPECT_EQ(brain.activeCamera(), &low);
    high.entity().setActive(false);
    high.entity().setActive(true);  // made live again: now it is the latest
    world.frame();
    EXPECT_EQ(brain.activeCamera(), &high);
    EXPECT_EQ(shown(), glm::vec3(2, 0, 0));
}

TEST_F(CameraBrainTest, ACameraThatAsksForACutIsCutToWhateverTheBlendTime) {
    // This camera is shown first so that the next one is a real switch, which would otherwise take
    // the 1 s blend.
    virtualAt("a", {0, 0, 0}, 10);
    world.frame();
    brain.blendTime = 1.0f;
    auto& replay = virtualAt("replay", {10, 0, 0}, 20);
    replay.cutTo = true;
    world.frame();
    EXPECT_EQ(brain.activeCamera(), &replay);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_EQ(shown(), glm::vec3(10, 0, 0));
}

TEST_F(CameraBrainTest, BlendsPositionRotationAndFieldOfViewWithEaseInOut) {
    auto& a = virtualAt("a", {0, 0, 0}, 10, 40.0f);
    world.frame();
    auto& b = virtualAt("b", {10, 0, 0}, 20, 80.0f);
    b.transform().setEulerAngles({0, 90, 0});
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
    // The handler writes to a local vector and is keyed by the fixture, so it is removed before
    // the test ends.
    brain.activeCameraChanged.add(
        this, [&](VirtualCamera* now, VirtualCamera* before) { changes.emplace_back(now, before); });
    world.frame();  // the switch: still showing a
    EXPECT_EQ(changes, (std::vector<std::pair<VirtualCamera*, VirtualCamera*>>{{&b, &a}}));
    EXPECT_NEAR(shown().x, 0.0f, 1e-5f);
    // Smoothstep is 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, and 10 units of
    // travel give x = 1.5625.
    world.frames(15);  // a quarter: smoothstep(0.25) = 0.15625
    EXPECT_NEAR(shown().x, 1.5625f, 1e-3f);
    // Smoothstep of 0.5 is 0.5, so everything is at its midpoint: x between 0 and 10, field of
    // view between 40 and 80, yaw between 0 and 90 degrees.
    world.frames(15);  // half way
    EXPECT_NEAR(shown().x, 5.0f, 1e-3f);
    EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::angle(main.transform().rotation())), 45.0f, 0.01f);
    EXPECT_TRUE(brain.isBlending());
    world.frames(30);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_NEAR(shown().x, 10.0f, 1e-4f);
    EXPECT_NEAR(camera.fieldOfView, 80.0f, 1e-4f);
    brain.activeCameraChanged.remove(this);
}

TEST_F(CameraBrainTest, SwitchesBackWhenTheShownCameraIsDisabled) {
    auto& a = virtualAt("a", {0, 0, 0}, 10);
    auto& b = virtualAt("b", {4, 0, 0}, 50);
    brain.blendTime = 0.5f;
    world.frame();
    EXPECT_EQ(brain.activeCamera(), &b);
    b.setEnabled(false);
    // The 0.5 s blend takes 30 frames after the one that switches. Sixteen frames are the switch
    // and half the blend, about x = 2; fifteen more complete it.
    world.frames(16);
    EXPECT_EQ(brain.activeCamera(), &a);
    EXPECT_GT(shown().x, 1.0f);  // still on its way back
    world.frames(15);
    EXPECT_NEAR(shown().x, 0.0f, 1e-5f);
    a.setEnabled(false);
    world.frame();
    EXPECT_EQ(brain.activeCamera(), nullptr);
    EXPECT_NEAR(shown().x, 0.0f, 1e-5f);  // with nothing live the view stays put
}

TEST_F(CameraBrainTest, BlendRunsInScaledTimeUnlessToldOtherwise) {
    virtualAt("a", {0, 0, 0}, 10);
    world.frame();
    virtualAt("b", {10, 0, 0}, 20);
    // At time scale 0 the blend gets no scaled time, so 30 frames leave the view at its start.
    world.runtime.time().timeScale = 0.0;
    world.frames(30);
    EXPECT_NEAR(shown().x, 0.0f, 1e-5f);
    brain.useRealTime = true;
    world.frames(61);  // the blend's first real frame shows its start
    EXPECT_NEAR(shown().x, 10.0f, 1e-4f);
}

TEST_F(CameraBrainTest, FollowOffsetIsInTheTargetsSpaceOrTheWorlds) {
    engine::Entity& target = world.create("pivot");
    target.transform().setPosition({5, 0, 0});
    target.transform().setEulerAngles({0, 90, 0});  // facing +x
    auto& v = virtualAt("follow", {0, 0, 0}, 10);
    v.follow = engine::Handle<engine::Entity>(&target);
    v.lookAt = engine::Handle<engine::Entity>(&target);
    v.followOffset = {0, 2, -4};  // above and behind
    world.frame();
    // The target faces +x, so 4 behind it is 4 towards -x: (5 - 4, 0 + 2, 0) = (1, 2, 0).
    const glm::vec3 p = v.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    const glm::vec3 toTarget = glm::normalize(glm::vec3(5, 0, 0) - p);
    EXPECT_NEAR(glm::dot(v.transform().forward(), toTarget), 1.0f, 1e-4f);

    v.followSpace = VirtualCamera::FollowSpace::World;
    v.followDamping = 0.5f;
    // In world space the offset ignores the target's rotation, so the goal moves to (5, 2, -4) and
    // z has to travel from 0 to -4.
    world.frame();  // damped: part of the way only
    const float z = v.transform().position().z;
    EXPECT_LT(z, 0.0f);
    EXPECT_GT(z, -4.0f);
    // Ten seconds is long against the damping of 0.5, so what remains of the distance falls below
    // the tolerance.
    world.seconds(10.0);
    EXPECT_NEAR(v.transform().position().z, -4.0f, 1e-3f);
    EXPECT_NEAR(v.transform().position().x, 5.0f, 1e-3f);
}

}  // namespace
