/*
 * Follows a goal from its kicks to the replay and checks what ReplayController records, pauses,
 * plays and throws away. A kick starts or resumes the recording, a take-position pauses it, a goal
 * ends it after a delay, and the level-complete panel leads to the playback; a failure or
 * disabling the component discards the recording. The recorder's state, the length of its store
 * and the two cameras' priorities show the result.
 */
#include <gtest/gtest.h>

#include "engine/cameras/VirtualCamera.h"
#include "engine/replay/ReplayModule.h"
#include "engine/replay/ReplayTarget.h"
#include "game/ball/BallController.h"
#include "game/cameras/ReplayController.h"
#include "game/screens/LevelCompleteScript.h"
#include "support/TestWorld.h"

using velmora::BallController;
using velmora::LevelCompleteScript;
using velmora::ReplayController;

namespace {

// Moves along x at one unit per second of scaled time, like a ball in flight.
struct Mover : engine::Component {
    void onFrame() override { transform().translate({static_cast<float>(runtime().time().delta), 0, 0}); }
};

class GoalReplay : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    engine::ReplayModule& recorder = world.runtime.addModule<engine::ReplayModule>(world.runtime);
    engine::Entity& ball = world.create("Ball");
    engine::Entity& kicker = world.create("Kicker");
    engine::VirtualCamera& cam0 = world.create("Replay0").add<engine::VirtualCamera>();
    engine::VirtualCamera& cam1 = world.create("Replay1").add<engine::VirtualCamera>();
    ReplayController* replay = nullptr;

    void SetUp() override {
        ball.add<engine::ReplayTarget>();
        ball.add<Mover>();
        // Both start from 0, so that a camera the replay has not touched can be told from one it
        // has put back to 10.
        cam0.setPriority(0);
        cam1.setPriority(0);
        replay = &world.create("Replay").add<ReplayController>();
        replay->ballfollower = {&cam0, &cam1};
    }

    void kick() { BallController::kickEvent.raise(glm::vec3(0.0f)); }
    void takePosition() { BallController::OntakingPosition.raise(kicker.transform()); }
};

TEST_F(GoalReplay, ThreeKicksReplayOnlyTheFlightsUpToOneAndAHalfSecondsAfterTheGoal) {
    world.seconds(1.0);  // nothing before the first kick
    EXPECT_FALSE(recorder.hasRecording());
    for (int i = 0; i < 2; ++i) {
        kick();
        EXPECT_TRUE(recorder.isRecording());
        world.seconds(1.0);
        takePosition();
        EXPECT_TRUE(recorder.isPaused());
        world.seconds(3.0);  // aiming: left out
    }
    kick();
    EXPECT_TRUE(recorder.isRecording()) << "the next kick resumes";
    world.seconds(0.5);
    BallController::Onpassed.raise();
    world.seconds(1.4);
    EXPECT_TRUE(recorder.isRecording());
    world.seconds(0.2);
    EXPECT_TRUE(recorder.isPaused()) << "paused 1.5 s after the goal";
    // Flights of 1, 1 and 0.5 s plus 1.5 s after the goal make 4 s; the first second and both 3 s
    // aiming spells are absent.
    EXPECT_NEAR(recorder.store().duration(), 1.0 + 1.0 + 0.5 + 1.5, 0.05);
}

TEST_F(GoalReplay, PlaysInAnEndlessLoopCuttingCamerasOnEachLoop) {
    kick();
    world.seconds(0.5);
    BallController::Onpassed.raise();
    world.seconds(2.0);  // recording ends at 1.5 s after the goal: 2 s in all
    EXPECT_NEAR(recorder.store().duration(), 2.0, 0.05) << "the single flight and 1.5 s after the goal";
    world.seconds(5.0);  // the level state driver's wait
    LevelCompleteScript::OnLevelCompletePanel.raise();
    world.seconds(1.4);
    EXPECT_FALSE(recorder.isPlaying());
    EXPECT_EQ(cam0.priority(), 0);
    world.seconds(0.2);
    ASSERT_TRUE(recorder.isPlaying());
    EXPECT_TRUE(recorder.isRecordingDisposed());
    EXPECT_EQ(cam0.priority(), 1000);
    EXPECT_EQ(cam1.priority(), 0);

    // Playback has already run for up to 0.2 s, so another 2.0 s carries it just past the end of
    // the 2 s recording, where the camera cut happens.
    world.seconds(2.0);  // first loop
    // The camera that has been shown drops to 10, not to its former 0, and the next one goes to
    // 1000.
    EXPECT_EQ(cam0.priority(), 10);
    EXPECT_EQ(cam1.priority(), 1000);
    world.seconds(2.0);  // second loop: back to camera 0
    EXPECT_EQ(cam0.priority(), 1000);
    EXPECT_EQ(cam1.priority(), 10);
    EXPECT_TRUE(recorder.isPlaying());
    EXPECT_NEAR(recorder.playbackTimeScale, 1.0, 1e-9);
}

TEST_F(GoalReplay, ALossDisposesRecordingAndStoreAndNeverPlays) {
    kick();
    world.seconds(1.0);
    BallController::Onfailed.raise();
    // The data is gone as soon as the event has been raised, with no frame in between.
    EXPECT_FALSE(recorder.hasRecording());
    EXPECT_TRUE(recorder.store().empty());
    BallController::Onfailed.raise();  // a second touch after the failure changes nothing
    // After a goal the panel leads to playback within 1.6 s, so a wait of 2 s is long enough to
    // show that nothing plays.
    LevelCompleteScript::OnLevelCompletePanel.raise();
    world.seconds(2.0);
    EXPECT_FALSE(recorder.isPlaying());
    EXPECT_EQ(cam0.priority(), 0);
}

TEST_F(GoalReplay, DisablingMidRecordingDisposesItLikeALoss) {
    kick();
    world.seconds(1.0);
    replay->setEnabled(false);
    EXPECT_FALSE(recorder.hasRecording());
    EXPECT_TRUE(recorder.store().empty());
    kick();  // unsubscribed
    EXPECT_FALSE(recorder.hasRecording());
}

}  // namespace
