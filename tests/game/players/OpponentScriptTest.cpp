/*
 * Puts defenders into a match world, drives them through the ball's static events or a direct
 * onTriggerEnter, and reads the outcome from the nav agent's destination, the animator's flags and
 * the ball's velocity. The fixture supplies a goal point, one mate to mark or hold the ball, and a
 * count of Onfailed events. Event handlers and touches are checked at once, while tracking,
 * chasing and placed poses are worked out per frame, so those checks need a world.frame() or
 * world.seconds() first.
 */
#include "game/players/OpponentScript.h"

#include <gtest/gtest.h>

#include "support/FieldPlayerKit.h"
#include "support/MatchFixture.h"
#include "support/MatchPitch.h"

using namespace velmora;

namespace {

// Yaw 0 faces +z and 90 faces +x, so the default of 270 in defender() faces -x.
glm::quat yaw(float degrees) { return engine::Transform::fromEuler({0.0f, degrees, 0.0f}); }

class OpponentScriptTest : public ::testing::Test {
  protected:
    match_test::MatchWorld match;
    testing_support::TestWorld& world = match.world;
    engine::Entity* goal = nullptr;
    engine::Entity* mate = nullptr;
    int failures = 0;

    void SetUp() override {
        goal = &testing_support::pitch::goalPoint(world, {0.0f, 1.0f, testing_support::pitch::kCentreZ});
        mate = &world.create("Mate");
        // Onfailed is static and outlives the fixture. Registering under this lets TearDown remove
        // the handler, which would otherwise write to a destroyed counter in the next test.
        BallController::Onfailed.add(this, [this] { ++failures; });
    }
    void TearDown() override { BallController::Onfailed.remove(this); }

    // A defender, built inactive and then switched on the way the level builder does it.
    OpponentScript& defender(const glm::vec3& at, float facing = 270.0f,
                             const std::function<void(OpponentScript&)>& setUp = {}) {
        engine::Entity& e = world.create("Defender");
        e.setActive(false);
        e.transform().setPosition(at);
        e.transform().setRotation(yaw(facing));
        auto& d = testing_support::addFieldPlayer<OpponentScript>(e, match.matchBall, *goal);
        // The fields are written while the entity is still inactive, so a flag such as isWall or
        // isSliding is already set when activation brings the defender to life.
        if (setUp) setUp(d);
        e.setActive(true);
        return d;
    }

    static engine::Animator& anim(OpponentScript& d) { return *d.animController->anim; }
    static glm::vec3 destination(OpponentScript& d) { return d.navMeshAgent->destination(); }

    // Sets the holder's state directly and raises no onGrabtheball, so a test can look at a touch
    // without the reaction to a grab mixed in.
    void holdBall(const glm::vec3& holderAt, float holderFacing, const glm::vec3& ballAt) {
        mate->transform().setPosition(holderAt);
        mate->transform().setRotation(yaw(holderFacing));
        match.placeBall(ballAt);
        match.ballController->isballGrabed = true;
        match.ballController->playerWithBall = mate;
    }
};

TEST(DeclampValue, PushesValuesOutOfTheBoxAroundTheMarkedMate) {
    // The mate stands at x = 10, so the box runs from 5 to 15.
    const struct {
        // Inside the box a value goes to the nearer edge: 12 to 15, 7 to 5, and the tie at 10 goes
        // up. The edges themselves and values outside, such as 16 and -3, come back unchanged.
        float val, expected;
    } cases[] = {{12.0f, 15.0f}, {10.0f, 15.0f}, {7.0f, 5.0f},  {5.0f, 5.0f},
                 {15.0f, 15.0f}, {16.0f, 16.0f}, {-3.0f, -3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.val);
        EXPECT_FLOAT_EQ(OpponentScript::DeclampValue(c.val, 5.0f, 15.0f), c.expected);
    }
}

TEST_F(OpponentScriptTest, MarkingStandsOnTheBallToMateLineOutsideTheMatesBox) {
    mate->transform().setPosition({10.0f, 0.0f, 0.0f});
    // Inside the box on both axes: the nearest corner (the middle of z goes to the high side).
    match.placeBall({-20.0f, 0.0f, 0.0f});
    OpponentScript& inside = defender({12.0f, 0.0f, 3.0f}, 270.0f, [&](OpponentScript& d) { d.nearestPlayer = mate; });
    // The grab switches tracking on at once, but the marking destination is only computed in the
    // frame that follows.
    BallController::onGrabtheball.raise(nullptr, mate->transform());
    EXPECT_TRUE(inside.isTracking);
    world.frame();
    // The ball-to-mate line is z = 0, so the defender at (12, 0, 3) projects to (12, 0, 0). The
    // box is 5 to 15 in x and -5 to 5 in z: x = 12 moves to 15 and the middle, z = 0, moves to 5.
    EXPECT_EQ(destination(inside), glm::vec3(15.0f, 0.0f, 5.0f));

    // The line point (12, 0, 8) has its z outside the box: only x is pushed out.
    match.placeBall({5.0f, 0.0f, -20.0f});
    // From ball to mate the line runs along (1, 4) in x and z. The defender is (6, 7) from the
    // mate, so his projection lies (6 + 28) / 17 = 2 steps past the mate, at (12, 8).
    inside.transform().setPosition({16.0f, 0.0f, 7.0f});
    world.frame();
    const glm::vec3 d = destination(inside);
    EXPECT_FLOAT_EQ(d.x, 15.0f);
    EXPECT_NEAR(d.z, 8.0f, 1e-4f);
}

TEST_F(OpponentScriptTest, TouchingTheHoldersBallTacklesWithinReachAndKnocksItAwayBeyond) {
    // Reach is the distance from the holder to the ball, not to the defender, and 1.7 itself still
    // counts. Within reach the facing picks the clip: a dot product of -0.79 slides, -0.81 tackles
    // from the front.
    const struct {
        const char* name;
        float reach;       // ball's distance from the holder
        float facingDot;   // defender's forward · holder's forward
        const char* flag;  // the animation the touch starts
        bool fails;
    } cases[] = {
        {"at reach, from the side", 1.7f, 0.0f, "sliding", false},
        {"at reach, nearly facing", 1.7f, -0.79f, "sliding", false},
        {"at reach, facing", 1.7f, -0.81f, "tacklefront", false},
        {"beyond reach", 1.71f, -1.0f, "kick", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are shared by the cases, so they are cleared to let each case show only its
        // own touch.
        failures = 0;
        match.ballController->leveFailed = false;
        holdBall({0.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f, c.reach});
        // The holder faces +z, so the dot product is the cosine of the defender's yaw; -0.81 gives
        // about 144 degrees.
        const float facing = glm::degrees(std::acos(c.facingDot));
        OpponentScript& d = defender({0.0f, 0.0f, 2.5f}, facing, [](OpponentScript& s) { s.isFollowing = true; });
        ASSERT_NEAR(glm::dot(d.transform().forward(), mate->transform().forward()), c.facingDot, 1e-5f);
        match.ballBody->setVelocity(glm::vec3(0.0f));

        d.onTriggerEnter(*match.ballCollider);
        EXPECT_TRUE(anim(d).getBool(c.flag));
        EXPECT_EQ(match.ballController->leveFailed, c.fails);
        EXPECT_EQ(failures, c.fails ? 1 : 0);
        if (c.fails) {
            // The 0.8 of lift is added to a unit forward and the sum is not normalised, so the
            // speed is 20 / 0.45 times the root of 1.64, about 56.9.
            const glm::vec3 expected = (d.transform().forward() + glm::vec3(0.0f, 0.8f, 0.0f)) * 20.0f / 0.45f;
            EXPECT_NEAR(glm::distance(match.ballBody->velocity(), expected), 0.0f, 1e-3f);
        } else {
            EXPECT_FALSE(d.isFollowing);
            // Root motion hands the movement to the tackle clip, so the agent is parked at the
            // defender's own position and the chase is ended; otherwise both would move him.
            EXPECT_TRUE(anim(d).applyRootMotion());
            EXPECT_EQ(destination(d), d.transform().position());
        }
        // The defender is destroyed and a frame run before the next case creates its own.
        world.runtime.destroy(d.entity());
        world.frame();
    }
}

TEST_F(OpponentScriptTest, ALooseBallIsKnockedAwaySidewaysWhenFacingAlongTheGoal) {
    // The goal's right is +x; a defender facing +x kicks along its own right, away from the goal side.
    const struct {
        float x, facing;
        glm::vec3 direction;
    } cases[] = {{-5.0f, 90.0f, {0, 0, -1}}, {5.0f, 90.0f, {0, 0, 1}}, {-5.0f, 0.0f, {0, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x + c.facing);
        match.placeBall({c.x, 0.11f, -24.0f});
        match.ballBody->setVelocity(glm::vec3(0.0f));
        OpponentScript& d = defender({c.x, 0.0f, -25.0f}, c.facing);
        d.onTriggerEnter(*match.ballCollider);
        const glm::vec3 expected = (c.direction + glm::vec3(0.0f, 0.8f, 0.0f)) * 20.0f / 0.45f;
        EXPECT_NEAR(glm::distance(match.ballBody->velocity(), expected), 0.0f, 1e-3f);
        EXPECT_TRUE(anim(d).getBool("kick"));
        world.runtime.destroy(d.entity());
        world.frame();
    }
}

TEST_F(OpponentScriptTest, EveryTouchOfALooseBallFailsAgainUntilTheLevelIsWon) {
    OpponentScript& d = defender({0.0f, 0.0f, 1.0f});
    match.placeBall({0.0f, 1.0f, 0.0f});
    d.onTriggerEnter(*match.ballCollider);
    EXPECT_TRUE(anim(d).getBool("stangingHead"));  // a high ball meets the head
    d.onTriggerEnter(*match.ballCollider);
    EXPECT_EQ(failures, 2);

    engine::Entity& other = world.create("NotTheBall");
    // Neither of these touches may count: first a collider that is not the ball, then the ball
    // itself once levePassed is set. The single check at the end covers both.
    d.onTriggerEnter(other.add<engine::SphereCollider>());
    match.ballController->levePassed = true;
    d.onTriggerEnter(*match.ballCollider);
    EXPECT_EQ(failures, 2);
}

TEST_F(OpponentScriptTest, RunsToAKicksLineWithinRangeThenChasesAfterTheRun) {
    match.placeBall({0.0f, 0.11f, 0.0f});
    // The kick runs along the x axis, so the nearest point for both defenders is (10, 0.11, 0).
    // They stand 5.5 and 6 away from it on the ground, one on each side of the range limit.
    OpponentScript& near = defender({10.0f, 0.0f, 5.5f});
    OpponentScript& far = defender({10.0f, 0.0f, 6.0f});
    const glm::vec3 farStart = destination(far);
    BallController::kickEvent.raise({20.0f, 0.11f, 0.0f});

    EXPECT_EQ(destination(near), glm::vec3(10.0f, 0.11f, 0.0f));
    EXPECT_EQ(destination(far), farStart);
    world.seconds(0.95);  // the run takes 5.5 / 5.5 = 1 s
    EXPECT_FALSE(near.isFollowing);
    world.seconds(0.1);
    EXPECT_TRUE(near.isFollowing);
    // Once he is following, the destination is taken from the ball's current position, so moving
    // the ball moves the target within a frame.
    match.placeBall({3.0f, 0.11f, 1.0f});
    world.frame();
    EXPECT_EQ(destination(near), glm::vec3(3.0f, 0.11f, 1.0f));
    world.seconds(2.0);
    EXPECT_FALSE(far.isFollowing);
    EXPECT_EQ(destination(far), farStart);
}

TEST_F(OpponentScriptTest, AGrabCancelsAPendingRun) {
    match.placeBall({0.0f, 0.11f, 0.0f});
    OpponentScript& d = defender({10.0f, 0.0f, 1.0f});
    BallController::kickEvent.raise({20.0f, 0.11f, 0.0f});
    // The run would last 1 / 5.5, about 0.18 s, so the full second below is long enough to expose
    // a chase that the grab failed to cancel.
    BallController::onGrabtheball.raise(nullptr, mate->transform());
    world.seconds(1.0);
    EXPECT_FALSE(d.isFollowing);
    EXPECT_FLOAT_EQ(d.navMeshAgent->stoppingDistance(), 1.8f);
}

TEST_F(OpponentScriptTest, AWallDefenderOnlyJumpsAndNeverRunsAtAKick) {
    match.placeBall({0.0f, 0.11f, 0.0f});
    // Half a unit from the kick's line is well within running range, so only isWall can keep him
    // from going.
    OpponentScript& wall = defender({10.0f, 0.0f, 0.5f}, 270.0f, [](OpponentScript& d) { d.isWall = true; });
    world.frame();
    EXPECT_TRUE(anim(wall).getBool("walljump"));
    const glm::vec3 start = destination(wall);
    anim(wall).setSpeed(0.0f);  // the jump clip holds itself at its top
    BallController::kickEvent.raise({20.0f, 0.11f, 0.0f});
    EXPECT_FLOAT_EQ(anim(wall).speed(), 1.0f);
    world.seconds(2.0);
    EXPECT_FALSE(wall.isFollowing);
    EXPECT_EQ(destination(wall), start);

    wall.call("WallJumpEnd");
    EXPECT_FALSE(wall.isWall);
    EXPECT_FALSE(anim(wall).getBool("walljump"));
}

TEST_F(OpponentScriptTest, AimPhaseFreezesInGuardAndAWonLevelMakesThemSad) {
    OpponentScript& d = defender({10.0f, 0.0f, 3.0f});
    BallController::OntakingPosition.raise(mate->transform());
    EXPECT_TRUE(d.matetakePosition);
    EXPECT_TRUE(anim(d).getBool("gard"));
    EXPECT_FLOAT_EQ(anim(d).speed(), 0.0f);

    // The speed has to return to 1 here, or the sad clip would be triggered on an animator still
    // frozen by the aim phase.
    BallController::Onpassed.raise();
    EXPECT_FALSE(anim(d).getBool("gard"));
    EXPECT_FLOAT_EQ(anim(d).speed(), 1.0f);
    EXPECT_TRUE(anim(d).isTriggerSet("sad"));
}

TEST_F(OpponentScriptTest, APlacedSliderHoldsItsSlideUntilTheClipEnds) {
    OpponentScript& slider = defender({10.0f, 0.0f, 3.0f}, 270.0f, [](OpponentScript& d) { d.isSliding = true; });
    world.frame();
    EXPECT_TRUE(anim(slider).getBool("sliding"));
    slider.call("StartSlide");
    EXPECT_FLOAT_EQ(anim(slider).speed(), 0.0f);
    // Ending the slide clears the flag and restores the speed; with the speed left at 0, later
    // clips would stand still too.
    slider.call("ExitSlide");
    EXPECT_FALSE(slider.isSliding);
    EXPECT_FALSE(anim(slider).getBool("sliding"));
    EXPECT_FLOAT_EQ(anim(slider).speed(), 1.0f);
    slider.call("StartSlide");  // only a placed slider freezes on it
    EXPECT_FLOAT_EQ(anim(slider).speed(), 1.0f);
}

}  // namespace
