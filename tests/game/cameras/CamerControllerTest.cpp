/*
 * Checks the camera side of a level: which virtual camera is in front, when control goes back to
 * the player, and where the ball-follow rig may travel. The tests raise BallController events in
 * place of real play and read the result mostly from camera priorities, the higher one being in
 * front. Timing is tested by stepping the world to just before and just after a deadline. The drag
 * and ride-area tests call the calculation directly and step no world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineModules.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/cameras/BallCameraController.h"
#include "game/cameras/CamerController.h"
#include "support/TestWorld.h"

using velmora::BallController;
using velmora::CamerController;

namespace {

struct Rig {
    testing_support::TestWorld world;
    CamerController* director = nullptr;
    engine::VirtualCamera* follower = nullptr;
    engine::Entity* kicker = nullptr;

    Rig() {
        engine::installEngineModules(world.runtime);
        auto& e = world.create("cameras");
        director = &e.add<CamerController>();
        for (int i = 0; i < 3; ++i)
            director->virtualCameras.push_back(
                &world.create("aim" + std::to_string(i), &e).add<engine::VirtualCamera>());
        follower = &world.create("follow", &e).add<engine::VirtualCamera>();
        director->ballFollowerCam = follower;
        kicker = &world.create("kicker");
        world.create("aimPivot", kicker);
        // Has to be the second child: the aim cameras are expected to follow child(1) of the
        // kicker.
        world.create("cameraPivot", kicker);
    }
    int priority(int i) { return director->virtualCameras[static_cast<std::size_t>(i)]->priority(); }
    void takePosition() { BallController::OntakingPosition.raise(kicker->transform()); }
};

}  // namespace

TEST(CamerController, AimCamerasCycleFromOneAndSettleInOnePointSixFiveSeconds) {
    Rig r;
    r.world.frame();
    int switches = 0;
    CamerController::OnCameraSwitch.add(&r, [&] { ++switches; });
    // Each take-position moves on by one camera of three, wrapping from 2 to 0; the fourth round
    // covers a second visit to camera 1.
    for (int expected : {1, 2, 0, 1}) {
        SCOPED_TRACE(expected);
        BallController::kickEvent.raise({0, 0, 0});
        EXPECT_EQ(r.follower->priority(), 100);
        r.takePosition();
        EXPECT_EQ(r.director->cameraIndex, expected);
        // The checks fall at 0.45, 0.55, 1.60 and 1.70 s after the take-position, on either side
        // of the 0.5 s cut and the 1.65 s settling.
        r.world.seconds(0.45);
        // The ball-follow view stays in front until half a second after the take-position.
        EXPECT_EQ(r.follower->priority(), 100);
        EXPECT_EQ(r.priority(expected), 10);
        r.world.seconds(0.1);
        EXPECT_EQ(r.priority(expected), 100);
        EXPECT_EQ(r.follower->priority(), 10);
        EXPECT_EQ(r.director->virtualCameras[static_cast<std::size_t>(expected)]->follow.get(), r.kicker->child(1));
        const int before = switches;
        r.world.seconds(1.05);
        EXPECT_EQ(switches, before);
        r.world.seconds(0.1);
        EXPECT_EQ(switches, before + 1);
    }
    // The event is static and the handler refers to a local of this test, so it must go before the
    // test ends.
    CamerController::OnCameraSwitch.remove(&r);
}

TEST(CamerController, InputIsOffFromTheKickUntilTheAimCameraHasSettled) {
    Rig r;
    auto& input = r.world.create("input").add<velmora::InputManager>();
    r.world.frame();
    BallController::kickEvent.raise({0, 0, 0});
    EXPECT_FALSE(input.takeInput);
    r.takePosition();
    // Checked at 1.6 s and then 1.7 s after the take-position, which brackets the same 1.65 s as
    // the switch event.
    r.world.seconds(1.6);
    EXPECT_FALSE(input.takeInput);
    r.world.seconds(0.1);
    EXPECT_TRUE(input.takeInput);
}

// The swing is turned left by a rightward drag and stops at a sine of -0.35 (about 20.5
// degrees), and right by a leftward drag up to 0.26 (about 15.1 degrees); one pixel is no drag.
TEST(CamerController, DragTurnsThePivotWithinItsYawLimits) {
    const glm::vec3 aim(0, 0, 1);
    // Plays two seconds of steady drag at 60 steps a second, rebuilding the camera direction from
    // the new yaw each step, so the limit acts on where the swing has got to.
    auto swing = [&](float dx, float startYaw) {
        float yaw = startYaw;
        for (int i = 0; i < 120; ++i) {
            const glm::vec3 c(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw)));
            yaw += CamerController::dragTurn(dx, aim, c, 1.0f / 60.0f);
        }
        return yaw;
    };
    EXPECT_EQ(swing(1.0f, 0.0f), 0.0f);
    EXPECT_EQ(swing(-1.0f, 0.0f), 0.0f);
    // The sine limit of 0.35 is met at about 20.5 degrees; the tolerance leaves room for the last
    // step to run past it.
    EXPECT_NEAR(swing(5.0f, 0.0f), -21.0f, 1.01f);
    EXPECT_NEAR(swing(-5.0f, 0.0f), 15.5f, 1.01f);
    EXPECT_GT(swing(-5.0f, -21.0f), -21.0f);  // dragging back turns it again
}

TEST(CamerController, AGoalShowsConfettiThenTheCelebrationCameraAndSwitchesTheConfettiOff) {
    Rig r;
    int copies = 0;
    r.director->confettiShower = engine::Prefab("confetti", [&](engine::Runtime& rt) -> engine::Entity& {
        ++copies;
        return rt.create("confettiCopy");
    });
    r.director->celeCam = engine::Prefab("cele", [](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& e = rt.create("celeCopy");
        e.add<engine::VirtualCamera>();
        return e;
    });
    r.world.frame();
    BallController::Onpassed.raise();
    EXPECT_EQ(copies, 1);
    engine::Entity* confetti = r.world.runtime.findEntity("confettiCopy");
    ASSERT_NE(confetti, nullptr);
    // 0.7 s is too early and 0.8 s late enough for the celebration camera; the confetti is still
    // on at 4.2 s and off at 4.3 s.
    r.world.seconds(0.7);
    EXPECT_FALSE(r.director->celebrationCamera);
    r.world.seconds(0.1);
    ASSERT_TRUE(r.director->celebrationCamera);
    EXPECT_EQ(r.director->celebrationCamera->priority(), 500);
    r.world.seconds(3.4);
    EXPECT_TRUE(confetti->activeSelf());
    r.world.seconds(0.1);
    EXPECT_FALSE(confetti->activeSelf());
}

TEST(BallCameraController, RidesWithTheBallFacesTheKickAndFreezesAfterALoss) {
    testing_support::TestWorld world;
    auto& parent = world.create("holder");
    auto& ball = world.create("ball");
    auto& rig = world.create("rig", &parent);
    auto& cam = world.create("cam").add<engine::VirtualCamera>();
    cam.follow = &rig;
    cam.lookAt = &ball;
    auto& riding = rig.add<velmora::BallCameraController>();
    riding.ballTrans = &ball;
    riding.cam = &cam;
    EXPECT_EQ(rig.parent(), nullptr);
    ball.transform().setPosition({-20, 0.1f, -25});
    world.frame();
    EXPECT_EQ(rig.transform().position(), ball.transform().position());
    BallController::kickEvent.raise({-20, 8, -15});
    // The kick aims from (-20, 0.1, -25) at (-20, 8, -15); the height difference is dropped, which
    // leaves a level view along +z.
    EXPECT_NEAR(rig.transform().forward().z, 1.0f, 1e-5f);
    EXPECT_NEAR(rig.transform().forward().y, 0.0f, 1e-5f);
    BallController::Onfailed.raise();
    EXPECT_FALSE(cam.follow);
    EXPECT_FALSE(cam.lookAt);
}

// A ball that leaves the pitch is watched from the edge of the area the scene allows, so the
// camera riding behind it never ends up among the crowd.
TEST(BallCameraController, StopsAtTheEdgeOfItsAreaWhenTheBallLeavesIt) {
    velmora::BallCameraController riding;
    EXPECT_EQ(riding.ridePoint({40, 2, 90}), glm::vec3(40, 2, 90));  // no area set: anywhere
    riding.areaMin = {-100, -49};
    riding.areaMax = {4, -1};
    EXPECT_EQ(riding.ridePoint({-30, 0.1f, -20}), glm::vec3(-30, 0.1f, -20));
    // x 12 is held at 4 and z 5 at -1, while the height 3 passes through: the second component of
    // each area corner bounds z, not y.
    EXPECT_EQ(riding.ridePoint({12, 3, 5}), glm::vec3(4, 3, -1));  // over the goal line and the touchline
    EXPECT_EQ(riding.ridePoint({-120, 1, -60}), glm::vec3(-100, 1, -49));
}
