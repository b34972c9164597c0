#include <gtest/gtest.h>

#include <cmath>

#include "support/MateTestWorld.h"

using mate_test::MateWorld;
using velmora::MatePlayer;

namespace {

glm::vec3 atAngle(float degrees, float distance) {
    const float r = glm::radians(degrees);
    return {std::sin(r) * distance, 0.0f, std::cos(r) * distance};
}

}  // namespace

// The mate stands at the origin facing +x; the goal (its target, being nearer than 30) sits
// at `facing` (the dot product with the mate's forward) and `distance`; the ball lies on the
// ground `ballAway` in front of it.
TEST(MateReceiving, TakesPositionOnlyInsideTheAimBounds) {
    struct Case {
        const char* name;
        float facing, distance, ballAway;
        bool turned, takesPosition;
    } cases[] = {
        {"inside", 0.651f, 24.99f, 1.27f, true, true},
        {"ball at 1.28", 0.651f, 24.99f, 1.28f, true, false},
        {"target beyond 25", 0.651f, 25.01f, 1.27f, true, false},
        {"facing below 0.65", 0.649f, 24.99f, 1.27f, true, false},
        {"still turning", 0.9f, 10.0f, 1.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MateWorld w;
        MatePlayer& m = w.mate("receiver", {0, 0, 0});
        const float side = std::sqrt(1.0f - c.facing * c.facing);
        w.goal->transform().setPosition(glm::vec3(c.facing, 0.0f, side) * c.distance);
        w.placeBall({c.ballAway, 0.0f, 0.0f});
        w.world.frame();
        m.isTurn = c.turned;
        w.touch(m);
        EXPECT_EQ(m.playerTookPosition, c.takesPosition);
        EXPECT_EQ(w.traced("onGrabtheball", "receiver"), !c.takesPosition);
        EXPECT_EQ(w.ballEntity->parent() == m.ballPositionleg.get(), c.takesPosition);
        // Either way the handler ends with the ball counted at the mate's feet; a kick clears it.
        EXPECT_EQ(m.PlayerwithBall, 1);
        if (c.takesPosition) {
            w.world.seconds(0.15);
            EXPECT_TRUE(w.traced("OntakingPosition", "receiver"));
        }
    }
}

TEST(MateReceiving, HeightSixTenthsGoesToTheHeaderAndBelowToTheFoot) {
    for (const float height : {0.6f, 0.59f}) {
        SCOPED_TRACE(height);
        MateWorld w;
        MatePlayer& m = w.mate("receiver", {-40, 0, -25});
        MatePlayer& other = w.mate("other", {-20, 0, -25});
        w.placeBall({-39.5f, height, -25});
        w.world.frame();
        w.manager->targetedMate = nullptr;
        w.touch(m);
        const bool header = height >= 0.6f;
        EXPECT_EQ(w.traced("header", "standing"), header);
        EXPECT_EQ(m.PlayerwithBall, header ? 0 : 1);
        EXPECT_EQ(w.manager->targetedMate.get(), header ? nullptr : &other);
    }
}

TEST(MateReceiving, NobodyReactsWhileTheLastReceiverDribbles) {
    MateWorld w;
    MatePlayer& dribbler = w.mate("dribbler", {-40, 0, -25});
    MatePlayer& m = w.mate("receiver", {-39, 0, -25});
    w.placeBall({-39.5f, 0.11f, -25});
    w.world.frame();
    dribbler.PlayerwithBall = 1;
    w.ball->playerhavingBall = &dribbler;
    w.touch(m);
    w.touch(dribbler);
    EXPECT_EQ(m.PlayerwithBall, 0);
    EXPECT_FALSE(w.traced("onGrabtheball"));
}

// A defender marking another mate is drawn off his man by a mate receiving near him, and the
// chase must survive his own frame: he runs at the ball, not back to the marking line. Farther
// off he keeps marking.
TEST(MateReceiving, AReceptionSendsNearMarkingDefendersAfterTheBall) {
    for (const float away : {5.0f, 12.0f}) {
        SCOPED_TRACE(away);
        MateWorld w;
        MatePlayer& receiver = w.mate("receiver", {-40, 0, -25});
        MatePlayer& marked = w.mate("marked", {-40, 0, -5});
        velmora::OpponentScript& defender = w.defender({-40, 0, -25 + away}, &marked);
        w.placeBall({-39.5f, 0.11f, -25});
        w.world.frame();
        w.touch(receiver);
        w.world.frame();
        const bool chases = away < 8.0f;
        EXPECT_EQ(defender.isFollowing, chases);
        EXPECT_EQ(defender.isTracking, !chases);
        const glm::vec3 ball = w.ballEntity->transform().position();
        const float toBall = glm::distance(defender.navMeshAgent->destination(), ball);
        if (chases)
            EXPECT_LT(toBall, 1e-4f);
        else
            EXPECT_GT(toBall, 4.0f);  // pushed out of the box round his man
    }
}

TEST(MateReceiving, PassTargetPrefersTheGoalThenTheConeThenAnyMate) {
    struct Case {
        const char* name;
        glm::vec3 passer;
        std::vector<glm::vec3> others;
        int expected;  // index into others; -1 = the goal
    } cases[] = {
        {"29.9 from the goal", {-29.9f, 0, 0}, {{-15, 0, 0}}, -1},
        {"exactly 12 away", {-40, 0, 0}, {{-28, 0, 0}}, -1},
        {"12.01 away", {-40, 0, 0}, {{-27.99f, 0, 0}}, 0},
        // 61 degrees off and nearer the goal loses to 59 degrees off: the cone comes first.
        {"the cone wins over a mate nearer the goal",
         {-60, 0, 0},
         {atAngle(29.0f, 29.0f) + glm::vec3(-60, 0, 0), atAngle(31.0f, 12.5f) + glm::vec3(-60, 0, 0)},
         1},
        {"nobody nearer the goal", {-40, 0, 0}, {{-55, 0, 0}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MateWorld w;
        MatePlayer& passer = w.mate("passer", c.passer);  // facing +x, toward the goal
        std::vector<MatePlayer*> others;
        for (std::size_t i = 0; i < c.others.size(); ++i)
            others.push_back(&w.mate("m" + std::to_string(i), c.others[i]));
        w.world.frame();
        engine::Entity* expected = c.expected < 0 ? w.goal : &others[static_cast<std::size_t>(c.expected)]->entity();
        EXPECT_EQ(passer.findNearestMatePlayer1(), expected);
    }
}

TEST(MateReceiving, TheConeEndsJustShortOfSixtyDegrees) {
    MateWorld w;
    MatePlayer& m = w.mate("passer", {0, 0, 0}, 0.0f);
    EXPECT_TRUE(m.IsInputLiesInRange(atAngle(59.9f, 10.0f)));
    EXPECT_FALSE(m.IsInputLiesInRange(atAngle(60.1f, 10.0f)));
    EXPECT_FALSE(m.IsInputLiesInRange(atAngle(-60.1f, 10.0f)));
    EXPECT_FALSE(m.IsInputLiesInRange({0, 0, 0}));  // no direction at all
}

// The first touch of a low ball: below 60 degrees the mate pushes on toward the target; from
// 60 up it turns on the spot with the clip of the angle's band. A mate standing still pushes
// with strength 2 either way.
TEST(MateReceiving, FirstTouchTurnBandsAndPushes) {
    struct Case {
        float angle;
        const char* parameter;  // nullptr: no turn clip
        int side;
        float pushYaw;  // degrees from the mate's forward, positive to the right
    } cases[] = {
        {59.9f, nullptr, 1, 59.9f},      {60.05f, "turn", 1, 45.0f},       {109.9f, "turn", 1, 45.0f},
        {110.05f, "turn135", 1, 45.0f},  {-159.9f, "turn135", -1, -45.0f}, {160.05f, "turn180", 1, 45.0f},
        {180.0f, "turn180", -1, -45.0f},  // straight behind counts as the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        MateWorld w;
        MatePlayer& m = w.mate("receiver", {0, 0, 0}, 0.0f);
        engine::Entity& target = w.world.create("target");
        target.transform().setPosition(atAngle(c.angle, 20.0f));
        m.targetTrans = &target;
        w.placeBall({0, 0.11f, 0.5f});
        m.CatchAndHit();
        auto* anim = m.animController->anim.get();
        for (const char* p : {"turn", "turn135", "turn180"})
            EXPECT_EQ(anim->getInteger(p), c.parameter && std::string(p) == c.parameter ? c.side : 0) << p;
        EXPECT_EQ(m.isTurn, c.parameter == nullptr);
        EXPECT_TRUE(m.isFollowing);
        const glm::vec3 v = w.ballBody->velocity();
        EXPECT_NEAR(glm::length(v) * w.ballBody->mass(), 2.0f, 1e-3f);
        EXPECT_NEAR(glm::degrees(std::atan2(v.x, v.z)), c.pushYaw, 0.05f);
    }
}
