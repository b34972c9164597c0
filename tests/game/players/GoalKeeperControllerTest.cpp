/*
 * Plays kicks, ball contacts and level results against one goalkeeper and checks his flags, his
 * agent's destination and his animator. The fixture wires him to a match world; tests then place
 * the ball, raise BallController's static events and read the outcome. A kick is first classed as
 * a shot, a rush or neither, measured from his home, and a frame later a shot may become a dive.
 * Contacts are delivered by calling his collision handler directly. A catch raises Onfailed, which
 * the fixture counts.
 */
#include "game/players/GoalKeeperController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/players/PlayerController.h"
#include "scenes/level/Layers.h"
#include "support/MatchFixture.h"
#include "support/MatchPitch.h"
#include "support/PlayerParameters.h"
#include "support/TraceQuery.h"

using namespace velmora;

namespace {

constexpr int kDefenderLayer = layers::kDefenders;
const glm::vec3 kHome = testing_support::pitch::kKeeperHome;

// home + direction × distance, nudged outward until it is no nearer than `distance` in floats,
// so "exactly at the bound" really is at it.
glm::vec3 atDistance(const glm::vec3& direction, float distance) {
    // `direction` must have length one, or the product would not be the wanted distance. The loop
    // runs only when rounding lands the point short; a target meant to be at 7 would otherwise
    // count as inside 7.
    glm::vec3 p = kHome + direction * distance;
    while (glm::distance(kHome, p) < distance) p += direction * 1e-6f;
    return p;
}

// A fresh match and keeper for each test. The keeper is built inactive, fully wired and only then
// activated, so none of his components starts with a missing reference.
class GoalKeeperTest : public ::testing::Test {
  protected:
    match_test::MatchWorld match;
    // Refers into `match`, so it has to be declared after it.
    testing_support::TestWorld& world = match.world;
    engine::Entity* goal = nullptr;
    engine::Entity* mate = nullptr;
    GoalKeeperController* keeper = nullptr;
    engine::Entity* hand = nullptr;
    // Number of Onfailed raises seen by the fixture, including those a test raises itself.
    int failures = 0;

    void SetUp() override {
        goal = &testing_support::pitch::goalPoint(world, {2.0f, 1.0f, testing_support::pitch::kCentreZ});
        mate = &world.create("Mate");
        engine::Entity& e = world.create("Keeper");
        e.setActive(false);
        e.setTag("keeper");
        e.transform().setPosition(kHome);
        e.transform().setRotation(engine::Transform::fromEuler({0.0f, 270.0f, 0.0f}));  // facing the pitch
        hand = &world.create("Hand", &e);
        // Off the keeper's own origin, so a ball that follows the hand can be told from one that
        // follows his body.
        hand->transform().setLocalPosition({0.4f, 1.2f, 0.3f});
        auto& animator = e.add<engine::Animator>(testing_support::goalkeeperParameters());
        auto& agent = e.add<engine::NavAgent>();
        keeper = &e.add<GoalKeeperController>();
        keeper->agent = &agent;
        keeper->anim = &animator;
        keeper->ballTransform = match.ball;
        keeper->handTrans = hand;
        keeper->goalTrans = goal;
        // A bit mask made from the layer number, not the number itself.
        keeper->defenders = engine::layerBit(kDefenderLayer);
        e.setActive(true);
        BallController::Onfailed.add(this, [this] { ++failures; });
        world.frame();
    }
    // The event is static and outlives the fixture; without this, a later raise would call a
    // handler whose object is gone.
    void TearDown() override { BallController::Onfailed.remove(this); }

    engine::Animator& anim() { return *keeper->anim; }
    glm::vec3 destination() { return keeper->agent->destination(); }
    void placeKeeper(const glm::vec3& at) { keeper->transform().setPosition(at); }
    // Hands him a contact with the match ball without moving anything or running physics.
    void contact() { keeper->onCollisionEnter(match.matchBall.contact()); }
    // The shot flag is looked at first, so the result would be "shot" if both flags were up.
    std::string kickClass() {
        const bool shot = keeper->isKicedInGoal, rush = keeper->isFollowing;
        return shot ? "shot" : rush ? "rush" : "neither";
    }
};

TEST_F(GoalKeeperTest, AKickIsAShotARushOrNeitherByItsTargetFromHome) {
    // He faces the pitch along negative x, so a positive x offset lies behind him on the goal
    // side.
    const glm::vec3 beyond{1.0f, 0.0f, 0.0f}, inFront{-1.0f, 0.0f, 0.0f};
    const struct {
        const char* name;
        glm::vec3 target;
        const char* expected;
    } cases[] = {
        {"beyond him, inside 7", atDistance(beyond, 6.9f), "shot"},
        {"beyond him, at 7", atDistance(beyond, 7.0f), "neither"},
        {"in front, inside 7", atDistance(inFront, 5.0f), "rush"},
        {"in front, inside 10", atDistance(inFront, 9.9f), "rush"},
        {"in front, at 10", atDistance(inFront, 10.0f), "neither"},
    };
    match.placeBall({-20.0f, 0.11f, -25.3f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same keeper serves all cases, so flags from one kick must be gone by the next:
        // "neither" after "shot" fails if they linger.
        BallController::OntakingPosition.raise(mate->transform());
        BallController::kickEvent.raise(c.target);
        EXPECT_EQ(kickClass(), c.expected);
        EXPECT_TRUE(keeper->isBallFree);
        if (std::string(c.expected) == "rush") {
            EXPECT_FLOAT_EQ(keeper->agent->speed(), 5.0f);
            EXPECT_FLOAT_EQ(keeper->agent->angularSpeed(), 360.0f);
        }
    }
}

TEST_F(GoalKeeperTest, ADefenderBetweenHimAndTheBallNearTheLaneStopsTheRush) {
    // The ball is about 12 units from home. A defender at (-5, 0, 3) is 5.8 away and so nearer
    // than the ball; one at (-13, 0, 1) is 13 away and so does not count as between them.
    match.placeBall(kHome + glm::vec3(-12.0f, 0.24f, 0.0f));
    const struct {
        const char* name;
        glm::vec3 offset;  // from home
        int layer;
        bool rush;
    } cases[] = {
        {"covering the lane", {-5.0f, 0.0f, 3.0f}, kDefenderLayer, false},
        {"beside the lane", {-5.0f, 0.0f, 11.0f}, kDefenderLayer, true},
        {"farther than the ball", {-13.0f, 0.0f, 1.0f}, kDefenderLayer, true},
        {"not a defender", {-5.0f, 0.0f, 3.0f}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Entity& d = world.create("Defender");
        d.setLayer(c.layer);
        d.transform().setPosition(kHome + c.offset);
        d.add<engine::BoxCollider>();
        world.frame();
        BallController::OntakingPosition.raise(mate->transform());
        // Eight units in front is inside the 10 unit bound, so the kick is a rush unless a
        // defender prevents it.
        BallController::kickEvent.raise(atDistance({-1.0f, 0.0f, 0.0f}, 8.0f));
        EXPECT_EQ(keeper->isFollowing, c.rush);
        world.runtime.destroy(d);
        // Lets the destroyed defender go before the next case adds its own.
        world.frame();
    }
}

// One shot and the reaction expected a frame later. `height` is added to both ball and target, so
// the shot flies level; `destination` is where his agent should be heading, which equals
// `keeperAt` when he is not to move.
struct ShotCase {
    const char* name;
    glm::vec3 keeperAt, ballAt, target;
    float height;
    const char* flag;  // nullptr: no dive
    glm::vec3 destination;
};

TEST_F(GoalKeeperTest, ShotsDrawDivesByHeightAndStayInsideTheDiveAndShuffleSpans) {
    // A dive may take him at most 4 units to either side of home along z, while the shuffle case
    // stops at 2.5.
    const float low = kHome.z - 4.0f, high = kHome.z + 4.0f;
    const glm::vec3 farLeft{-1.5f, -0.13f, -33.0f}, farRight{-1.5f, -0.13f, -17.0f};
    const glm::vec3 leftBall{-2.5f, 0.0f, -20.0f}, leftTarget{-0.5f, 0.0f, -31.5f};
    // Height picks the flag: 0.3 and 0.45 give the low dive, 0.46 the Up one, and at 1.15 there is
    // no dive. Note the sides: a shot to his right sets leftdive, one to his left rightdive.
    const ShotCase cases[] = {
        {"low, to his right", farLeft, leftBall, leftTarget, 0.3f, "leftdive", {-1.5f, -0.13f, low}},
        {"at 0.45", farLeft, leftBall, leftTarget, 0.45f, "leftdive", {-1.5f, -0.13f, low}},
        {"above 0.45", farLeft, leftBall, leftTarget, 0.46f, "leftdiveUp", {-1.5f, -0.13f, low}},
        {"at 1.15: too high", farLeft, leftBall, leftTarget, 1.15f, nullptr, farLeft},
        {"to his left",
         farRight,
         {-2.5f, 0.0f, -30.0f},
         {-0.5f, 0.0f, -19.5f},
         0.3f,
         "rightdive",
         {-1.5f, -0.13f, high}},
        {"on his line: shuffle",
         {-0.9f, 0.11f, -33.0f},
         {-2.2f, 0.0f, -20.0f},
         {-1.0f, 0.0f, -31.0f},
         0.11f,
         nullptr,
         {-0.9f, 0.11f, kHome.z - 2.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The animator keeps its flags between cases, so a dive from the case before would be read
        // as this one's.
        for (const char* f : {"leftdive", "leftdiveUp", "rightdive", "rightdiveUp"}) anim().setBool(f, false);
        keeper->isDive = false;
        BallController::OntakingPosition.raise(mate->transform());
        placeKeeper(c.keeperAt);
        const glm::vec3 ball = c.ballAt + glm::vec3(0.0f, c.height, 0.0f);
        const glm::vec3 target = c.target + glm::vec3(0.0f, c.height, 0.0f);
        match.placeBall(ball);
        // Gives the agent a known destination, so the case that expects no movement can tell that
        // nothing replaced it.
        keeper->agent->setDestination(c.keeperAt);
        BallController::kickEvent.raise(target);
        ASSERT_TRUE(keeper->isKicedInGoal);
        // Checks the table itself: a dive case must lie more than 0.5 from the ball's path, and
        // the others must stay out of the band from 0.3 to 0.5. After a change to the positions, a
        // failure here points at the data and not at the keeper.
        const float line = PlayerController::DistanceOfPlayerFromBallTrajectory(ball, target, c.keeperAt).first;
        if (c.flag) {
            ASSERT_GT(line, 0.5f);
        } else {
            ASSERT_TRUE(line > 0.5f || line < 0.3f) << line;
        }

        world.frame();
        EXPECT_EQ(keeper->isDive, c.flag != nullptr);
        EXPECT_EQ(keeper->isBallFree, c.flag == nullptr);  // a dive ends the tracking
        // All four flags are compared, so a second dive flag raised by mistake fails as well; with
        // no expected flag, all must be down.
        for (const char* f : {"leftdive", "leftdiveUp", "rightdive", "rightdiveUp"})
            EXPECT_EQ(anim().getBool(f), c.flag && std::string(f) == c.flag) << f;
        const glm::vec3 d = destination();
        EXPECT_FLOAT_EQ(d.x, c.destination.x);
        EXPECT_FLOAT_EQ(d.y, c.destination.y);
        // Compared with a tolerance because the bound comes out of float arithmetic.
        EXPECT_NEAR(d.z, c.destination.z, 1e-5f);
        if (c.flag) {
            EXPECT_FLOAT_EQ(keeper->agent->speed(), 10.0f);
        }
    }
    // The end event is called by name; afterwards the speed must be 3, not the 10 of a dive.
    keeper->call("OnLeftDiveEnd");
    EXPECT_FLOAT_EQ(keeper->agent->speed(), 3.0f);
}

TEST_F(GoalKeeperTest, ADiveEndEventClearsOnlyItsSide) {
    // Everything starts raised, so a flag found down was cleared by the event just called, and one
    // still up shows that the event left the others alone.
    for (const char* f : {"leftdive", "leftdiveUp", "rightdive", "rightdiveUp", "downcatch", "midcatch"})
        anim().setBool(f, true);
    keeper->call("OnLeftDiveEnd");
    EXPECT_FALSE(anim().getBool("leftdive"));
    EXPECT_FALSE(anim().getBool("leftdiveUp"));
    EXPECT_TRUE(anim().getBool("rightdive"));
    keeper->call("OnRightDiveEnd");
    EXPECT_FALSE(anim().getBool("rightdiveUp"));
    keeper->call("OnDownCatchDone");
    EXPECT_FALSE(anim().getBool("downcatch"));
    EXPECT_TRUE(anim().getBool("midcatch"));
    keeper->call("OnMidCatchDone");
    EXPECT_FALSE(anim().getBool("midcatch"));
}

TEST_F(GoalKeeperTest, ACatchHoldsTheBallInHisHandAndLosesTheLevel) {
    match.placeBall(kHome + glm::vec3(-0.5f, 1.0f, 0.0f));
    contact();
    EXPECT_TRUE(keeper->grabball);
    EXPECT_TRUE(anim().getBool("downcatch"));
    EXPECT_EQ(match.ball->parent(), hand);
    EXPECT_EQ(match.ball->transform().localPosition(), glm::vec3(0.0f));
    // The held ball neither collides nor moves by physics, so the hand alone decides where it is.
    EXPECT_FALSE(match.ballCollider->enabled());
    EXPECT_TRUE(match.ballBody->isKinematic());
    EXPECT_TRUE(keeper->agent->isStopped());
    EXPECT_EQ(match.ballController->myCurrentState, BallCurrentState::grabByPlayer);
    EXPECT_EQ(failures, 1);
    const auto emoji = testing_support::traceLines(world.runtime.trace(), "keeperEmoji");
    // Asserted before the first line is read; the catch must show exactly one emoji, with state 5.
    ASSERT_EQ(emoji.size(), 1u);
    EXPECT_NE(emoji[0].find("\"state\":5"), std::string::npos);
    world.frames(3);  // the held ball goes where the hand goes
    EXPECT_EQ(match.ball->transform().position(), hand->transform().position());
}

TEST_F(GoalKeeperTest, AHighBallIsCaughtMidAndAfterALossStillFailsAgain) {
    BallController::Onfailed.raise();
    EXPECT_TRUE(keeper->failed);
    EXPECT_TRUE(anim().getBool("idle"));
    // The raise above was counted by the fixture's own handler; starting again from zero leaves
    // only the failure from the catch.
    failures = 0;
    // At a height of 2.5 he uses the mid catch, where the ball one unit above home in the test
    // before gave the down catch.
    match.placeBall({kHome.x - 0.5f, 2.5f, kHome.z});
    contact();
    EXPECT_TRUE(anim().getBool("midcatch"));
    EXPECT_FALSE(anim().getBool("downcatch"));
    EXPECT_EQ(failures, 1);
}

TEST_F(GoalKeeperTest, AfterAWonLevelHeSulksAndIgnoresTheBall) {
    BallController::Onpassed.raise();
    EXPECT_TRUE(keeper->isPassed);
    EXPECT_TRUE(anim().isTriggerSet("sad"));
    const auto emoji = testing_support::traceLines(world.runtime.trace(), "keeperEmoji");
    ASSERT_EQ(emoji.size(), 1u);
    // The search text is 8 characters long, so the offset lands on the digit after it. The state
    // is drawn from 0 to 4, so one digit is enough, and 5 remains the state of a catch.
    const int state = emoji[0][emoji[0].find("\"state\":") + 8] - '0';
    EXPECT_GE(state, 0);
    EXPECT_LT(state, 5);
    contact();
    EXPECT_FALSE(keeper->grabball);
    EXPECT_EQ(failures, 0);
}

TEST_F(GoalKeeperTest, AfterADiveHalfTheDrawsLetTheBallThrough) {
    world.runtime.random().seed(20240611);
    // Same seed as the world's generator, so it predicts each draw. This holds while a contact
    // after a dive takes exactly one draw from range(0, 2) and nothing else draws in between; no
    // frame runs inside the loop.
    engine::Random mirror(20240611);
    int caught = 0;
    constexpr int kContacts = 200;
    for (int i = 0; i < kContacts; ++i) {
        // Both flags are set anew for each contact: the draw applies only after a dive, and an
        // earlier catch must not pass for a new one.
        keeper->isDive = true;
        keeper->grabball = false;
        contact();
        const bool expectCatch = mirror.range(0, 2) == 0;
        ASSERT_EQ(keeper->grabball, expectCatch) << "contact " << i;
        EXPECT_FALSE(keeper->isDive);
        caught += keeper->grabball;
    }
    // Of 200 contacts, more than 80 and fewer than 120 must be catches.
    EXPECT_GT(caught, kContacts * 2 / 5);
    EXPECT_LT(caught, kContacts * 3 / 5);

    keeper->grabball = false;  // the missed dive's flag is spent: the next contact is always caught
    keeper->isDive = false;
    contact();
    EXPECT_TRUE(keeper->grabball);
}

}  // namespace
