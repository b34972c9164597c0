/*
 * Throws a ball at tagged walls and checks how BallController settles an attempt: passed, failed
 * or undecided. A test stands up walls with wall(), then throwBall() places the ball, sets its
 * velocity and runs the world, so that the contact happens inside that call. Results are read back
 * from the runtime trace and the haptics journal. The trace is not cleared between throws, so a
 * count after a second throw still includes the first. The last two tests need no walls and cover
 * the collider announcement and the reception of a pass.
 */
#include <gtest/gtest.h>

#include "engine/haptics/HapticsModule.h"
#include "engine/physics/BoxCollider.h"
#include "support/MatchFixture.h"
#include "support/TraceQuery.h"

using match_test::MatchWorld;
using testing_support::traceLines;

namespace {

// The ball flies along +x into tagged walls standing across its path.
class BallOutcome : public ::testing::Test {
  protected:
    MatchWorld m;
    // Bound to m's runtime, so m has to be declared first: members are initialised in declaration
    // order.
    engine::Runtime& rt = m.world.runtime;

    void wall(const std::string& tag, float x, bool trigger = false) {
        engine::Entity& e = m.world.create(tag + "Wall");
        e.setTag(tag);
        e.transform().setPosition({x, 0.0f, 0.0f});
        e.add<engine::BoxCollider>(glm::vec3(0.2f, 4.0f, 4.0f)).setTrigger(trigger);
    }
    // Runs 0.6 s after the release; at speed 10 that is up to 6 units of travel, enough to reach a
    // wall 2 units away.
    void throwBall(const glm::vec3& from, const glm::vec3& velocity) {
        m.ballController->myCurrentState = velmora::BallCurrentState::free;
        m.placeBall(from);
        m.ballBody->setVelocity(velocity);
        m.world.seconds(0.6);
    }
    std::size_t count(const char* event) { return traceLines(rt.trace(), event).size(); }
    std::size_t haptics() {
        const auto& j = rt.module<engine::HapticsModule>()->journal();
        return static_cast<std::size_t>(std::count(j.begin(), j.end(), "LightImpact"));
    }
};

TEST_F(BallOutcome, AGoalContactPassesOnceWithOneLightHapticAndFreezesTheOutcome) {
    wall("goal", 2.0f);
    wall("boundry", -2.0f);
    throwBall({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(count("Onpassed"), 1u);
    EXPECT_EQ(haptics(), 1u);
    EXPECT_TRUE(m.world.log.contains("Level Passed"));
    EXPECT_TRUE(m.ballController->levePassed);
    throwBall({0, 0, 0}, {-10, 0, 0});     // a boundary after the goal
    m.ballController->OnFailedFunction();  // a keeper touch after the goal
    EXPECT_EQ(count("Onfailed"), 0u);
    EXPECT_EQ(count("Onpassed"), 1u);
}

TEST_F(BallOutcome, AGoalTriggerPassesWithoutHaptic) {
    wall("goal", 2.0f, true);
    throwBall({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(count("Onpassed"), 1u);
    EXPECT_EQ(haptics(), 0u);
}

TEST_F(BallOutcome, AfterAFailureAGoalIsIgnoredButEachDefenderTouchFailsAgain) {
    wall("fail", -2.0f);
    wall("goal", 2.0f);
    throwBall({0, 0, 0}, {-10, 0, 0});
    EXPECT_EQ(count("Onfailed"), 1u);
    throwBall({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(count("Onpassed"), 0u);
    m.ballController->OnFailedFunction();
    m.ballController->OnFailedFunction();
    // One failure from the wall plus two from the direct calls makes 3; a failure does not block
    // later failures the way a goal does.
    EXPECT_EQ(count("Onfailed"), 3u);
}

TEST_F(BallOutcome, UntaggedAndHurdleContactsDecideNothingAndAHurdleExitReportsTheDirection) {
    wall("Untagged", 2.0f);
    glm::vec3 exitDir(0.0f);
    bool exited = false;
    velmora::BallController::OnExitHurdle.add(this, [&](glm::vec3 d) {
        exitDir = d;
        exited = true;
    });
    wall("hurdle", -2.0f);
    throwBall({0, 0, 0}, {10, 0, 0});
    throwBall({0, 0, 0}, {-10, 0, 0});
    // Removed before the ASSERT below, which leaves the test on failure: the handler holds
    // references to locals that die with it.
    velmora::BallController::OnExitHurdle.remove(this);
    EXPECT_EQ(count("Onpassed") + count("Onfailed"), 0u);
    ASSERT_TRUE(exited);
    EXPECT_NEAR(glm::length(exitDir), 1.0f, 1e-4f);
}

TEST_F(BallOutcome, TheColliderIsAnnouncedOnceAfterAFifthOfASecond) {
    m.world.seconds(1.0);
    const auto lines = traceLines(rt.trace(), "getcollider");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(testing_support::traceTime(lines[0]), 0.2, 0.02);
}

TEST_F(BallOutcome, AReceptionLeavesTheBallFreeWithLowDrag) {
    m.ballController->myCurrentState = velmora::BallCurrentState::free;
    engine::Entity& mate = m.world.create("Mate");
    m.ballController->StateChangeToGrab(nullptr, mate.transform());
    EXPECT_EQ(m.ballController->myCurrentState, velmora::BallCurrentState::free);
    EXPECT_FLOAT_EQ(m.ballBody->drag, 0.35f);
    EXPECT_TRUE(m.ballController->isballGrabed);
    m.ballController->BeforeTakingPos(mate.transform());
    EXPECT_EQ(m.ballController->myCurrentState, velmora::BallCurrentState::grabByPlayer);
    EXPECT_EQ(m.ball->parent(), &mate);
    EXPECT_EQ(m.ball->transform().localPosition(), glm::vec3(0.0f));
}

}  // namespace
