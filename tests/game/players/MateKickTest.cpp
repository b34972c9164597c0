#include <gtest/gtest.h>

#include "engine/data/AssetError.h"
#include "engine/physics/SphereCollider.h"
#include "game/players/CeleBrationData.h"
#include "support/MateTestWorld.h"

using mate_test::MateWorld;
using velmora::BallController;
using velmora::MatePlayer;

namespace {

// The ball lies at the kick point (-40, 0, -25) and is kicked along +x.
struct Kick : MateWorld {
    const glm::vec3 target{-10.0f, 0.0f, -25.0f};
    Kick() { placeBall({-40.0f, 0.0f, -25.0f}); }
    void kick() { BallController::kickEvent.raise(target); }
};

}  // namespace

TEST(MateKick, MatesNearTheLineRunToItAndTheOthersTrack) {
    Kick w;
    MatePlayer& near = w.mate("near", {-30, 0, -25 + 5.99f});
    MatePlayer& edge = w.mate("edge", {-30, 0, -25 + 6.0f});
    w.world.frame();
    w.kick();
    EXPECT_TRUE(w.traced("interceptWait", "\"player\":\"near\",\"seconds\":0.8557"));
    EXPECT_NEAR(near.navMeshAgent->destination().z, -25.0f, 1e-4f);
    EXPECT_FALSE(near.isTracking);
    EXPECT_TRUE(edge.isTracking);
    EXPECT_FALSE(w.traced("interceptWait", "edge"));

    // The wait ends with the ball still loose: the runner chases it.
    w.world.seconds(0.8);
    EXPECT_FALSE(near.isFollowing);
    w.world.seconds(0.1);
    EXPECT_TRUE(near.isFollowing);
}

TEST(MateKick, TheFurthestRunnerTakesASecondLookAfterPointFifteenSeconds) {
    Kick w;
    w.mate("close", {-35, 0, -23});
    MatePlayer& far = w.mate("far", {-15, 0, -22});
    w.world.frame();
    w.kick();
    EXPECT_EQ(w.manager->FurtherestPlayer.get(), &far);
    w.world.seconds(0.1);
    EXPECT_FALSE(w.traced("secondLook"));
    w.world.seconds(0.1);
    EXPECT_TRUE(w.traced("secondLook", "far"));
    // Far from the ball it goes to its new point on the line with a new wait.
    EXPECT_EQ(w.count("interceptWait"), 3);

    // A kick on which nobody runs still sends the last furthest runner.
    w.mate("newcomer", {-60, 0, 0});
    w.world.frame();
    BallController::kickEvent.raise({-40.0f, 0.0f, 30.0f});
    w.world.seconds(0.2);
    EXPECT_EQ(w.count("secondLook"), 2);
}

TEST(MateKick, ASecondLookWithinSevenOfTheBallChasesIt) {
    Kick w;
    MatePlayer& m = w.mate("m", {-36, 0, -25});
    w.world.frame();
    m.NearestPlayerMovePridection(w.target);
    EXPECT_TRUE(m.isFollowing);
}

TEST(MateKick, AKickerLetsGoAndGetsItsColliderBackAfterTheKick) {
    Kick w;
    MatePlayer& kicker = w.mate("kicker", {-40.3f, 0, -25});
    kicker.mycollider = nullptr;
    w.world.frame();
    kicker.playerTookPosition = true;
    kicker.PlayerwithBall = 1;
    w.kick();
    EXPECT_FALSE(kicker.playerTookPosition);
    EXPECT_EQ(kicker.PlayerwithBall, 0);
    EXPECT_TRUE(w.traced("interceptWait", "kicker"));  // it stands on its own line
}

TEST(MateKick, CelebrationSpotsAreHandedOutFromZeroEachLevel) {
    Kick w;
    w.manager->data = velmora::CeleBrationData::parse(
        R"({"celeBrationPositions": [[-5,0,-20],[-6,0,-22],[-7,0,-24],[-8,0,-26],[-9,0,-28],[-10,0,-30]]})", "spots");
    std::vector<MatePlayer*> mates;
    for (int i = 0; i < 6; ++i) mates.push_back(&w.mate("m" + std::to_string(i), {-30.0f - i, 0, -25}));
    w.world.frame();
    BallController::Onpassed.raise();
    EXPECT_EQ(w.count("celebrationSpot"), 5);
    EXPECT_FALSE(w.traced("celebrationSpot", "m5"));
    w.world.seconds(5.0);
    EXPECT_TRUE(mates[0]->animController->anim->isTriggerSet("celebrate"));
    EXPECT_NEAR(mates[0]->transform().forward().x, -1.0f, 1e-4f);
    EXPECT_FALSE(mates[5]->animController->anim->isTriggerSet("celebrate"));

    // The next level's manager is enabled afresh.
    w.manager->entity().setActive(false);
    w.manager->entity().setActive(true);
    EXPECT_EQ(w.manager->currentCelePlayer, 0);
}

TEST(MateKick, CelebrationDataNeedsFiveSpots) {
    EXPECT_THROW(velmora::CeleBrationData::parse(R"({"celeBrationPositions": [[0,0,0]]})", "spots"),
                 engine::AssetError);
}

TEST(MateHeader, AnAimedHeaderNeedsADefenderNearAndIsNotRepeatedWithoutAFootReception) {
    MateWorld w;
    w.goal->transform().setPosition({10, 0, 0});  // the target: in the cone and within 15
    MatePlayer& first = w.mate("first", {0, 0, 0});
    MatePlayer& second = w.mate("second", {0, 0, 4});
    velmora::OpponentScript& defender = w.defender({3, 0, 2});
    w.placeBall({0.3f, 1.2f, 0});
    w.world.frames(2);

    w.touch(first);
    EXPECT_TRUE(w.traced("header", "aimed"));
    EXPECT_TRUE(MatePlayer::headBall);
    EXPECT_TRUE(first.playerTookPosition);
    EXPECT_EQ(w.ballEntity->parent(), first.ballPositionhead.get());
    EXPECT_TRUE(defender.isFollowing);

    w.ballEntity->setParent(nullptr);
    w.placeBall({0.3f, 1.2f, 4});
    w.touch(second);
    EXPECT_TRUE(w.traced("header", "\"player\":\"second\",\"kind\":\"standing\""));
}

TEST(MateHeader, WithoutADefenderNearAHighBallIsAlwaysAStandingHeader) {
    MateWorld w;
    w.goal->transform().setPosition({10, 0, 0});
    MatePlayer& m = w.mate("m", {0, 0, 0});
    w.defender({9, 0, 0});
    w.placeBall({0.3f, 1.2f, 0});
    w.world.frames(2);
    w.touch(m);
    EXPECT_TRUE(w.traced("header", "standing"));
    EXPECT_FALSE(m.playerTookPosition);
    EXPECT_GT(w.ballBody->velocity().x, 0.0f);  // bounced on along the mate's forward
}

// A kicker who had turned to face his target before taking position runs after his kick; while
// the ball is still within reach of his feet he must not take position on it again.
TEST(MateKick, TheKickerDoesNotTakePositionOnHisOwnKick) {
    Kick w;
    MatePlayer& kicker = w.mate("kicker", {-40.3f, 0, -25});
    MatePlayer& mate = w.mate("target", {-25, 0, -25});
    kicker.transform().setEulerAngles({0, 90, 0});
    w.world.frame();
    kicker.targetTrans = &mate.entity();
    kicker.playerTookPosition = true;
    kicker.isTurn = true;
    kicker.entity().get<engine::SphereCollider>()->setEnabled(false);  // off while he aims, as in play
    w.kick();
    w.ballBody->setVelocity({6.0f, 0.0f, 0.0f});  // a soft kick, still at his feet for a while
    w.world.seconds(0.12);                        // the kicker is sent after the ball at once
    EXPECT_EQ(w.count("OntakingPosition"), 0);
    EXPECT_FALSE(kicker.playerTookPosition);
}
