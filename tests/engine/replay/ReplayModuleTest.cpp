/*
 * Records a moving entity with ReplayModule in a simulated world and plays it back. While
 * recording, the module takes snapshots of the entities that carry a ReplayTarget; playback then
 * writes the stored states onto those same entities. Tests that check positions during or after
 * playback switch the Mover off first, since it would go on shifting the ball. Stopping, or
 * reaching the end without looping, brings back the state the entities had before playback.
 */
#include <gtest/gtest.h>

#include "engine/replay/ReplayModule.h"
#include "engine/replay/ReplayTarget.h"
#include "support/TestWorld.h"

using engine::ReplayModule;

namespace {

// Moves along x at one unit per second of scaled time.
struct Mover : engine::Component {
    // Starting from 0, the ball's x equals the seconds the Mover has run, so a position seen in
    // playback tells which moment is shown.
    void onFrame() override { transform().translate({static_cast<float>(runtime().time().delta), 0, 0}); }
};

class ReplayTest : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    // The module and the entities below live in world's runtime, so world has to be declared
    // first.
    ReplayModule& recorder = world.runtime.addModule<ReplayModule>(world.runtime);
    engine::Entity& ball = world.create("ball");
    Mover& mover = ball.add<Mover>();

    void SetUp() override { ball.add<engine::ReplayTarget>(); }
    float x() const { return ball.transform().position().x; }
};

TEST_F(ReplayTest, RecordsOnlyWhileRecordingAndCutsOutPauses) {
    world.seconds(1.0);
    EXPECT_TRUE(recorder.store().empty());
    recorder.beginRecording();
    EXPECT_TRUE(recorder.isRecording());
    world.seconds(1.0);
    EXPECT_EQ(recorder.store().snapshotCount(), 31u);  // the start and 30 a second
    recorder.pauseRecording();
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(recorder.isPaused());
    const std::size_t atPause = recorder.store().snapshotCount();
    world.seconds(2.0);
    EXPECT_EQ(recorder.store().snapshotCount(), atPause);
    recorder.resumeRecording();
    world.seconds(0.5);
    recorder.pauseRecording();
    // One second before the pause and half a second after it; the two paused seconds leave no gap
    // in the recorded time.
    EXPECT_NEAR(recorder.store().duration(), 1.5, 1e-6);
    // A snapshot is one time stamp plus a fixed block for each object, and the ball is the only
    // target here.
    EXPECT_EQ(recorder.store().bytesPerSnapshot(), sizeof(double) + engine::ReplayStore::kBytesPerObject);
}

TEST_F(ReplayTest, PlaybackInterpolatesAndJumpsAcrossACut) {
    recorder.beginRecording();
    world.seconds(1.0);  // x 0 → 1
    recorder.pauseRecording();
    world.seconds(2.0);  // x → 3, not recorded
    recorder.resumeRecording();
    world.seconds(1.0);  // x 3 → 4
    recorder.pauseRecording();
    mover.setEnabled(false);
    // A place outside the recording, so x 0 at the start can only come from playback.
    ball.transform().setPosition({-7, 0, 0});

    ASSERT_TRUE(recorder.startPlayback(false));
    EXPECT_NEAR(x(), 0.0f, 1e-4f);
    // The world steps 60 frames a second, so 30 frames reach 0.5 s.
    world.frames(30);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    // Now 59 frames in, about 0.983 s and just short of the cut. Blending the snapshots on its two
    // sides, x 1 and x 3, would push the ball past 1.
    world.frames(29);
    EXPECT_LT(x(), 1.0f);  // no drift toward the far side of the cut
    // Frame 61 is about 1.017 s, just past the cut, where x should be near 3.017.
    world.frames(2);
    EXPECT_GT(x(), 3.0f);
    EXPECT_LT(x(), 3.05f);
}

TEST_F(ReplayTest, LoopsRaiseTheEventAndStopRestoresTheLiveState) {
    engine::Entity& flag = world.create("flag");
    flag.add<engine::ReplayTarget>();
    // Inactive for the first half second and active for the second, so the flag shows which half
    // is playing.
    flag.setActive(false);
    recorder.beginRecording();
    world.seconds(0.5);
    flag.setActive(true);
    world.seconds(0.5);
    recorder.disposeRecording();
    EXPECT_TRUE(recorder.isRecordingDisposed());
    EXPECT_FALSE(recorder.store().empty());  // disposing the recording keeps its data

    mover.setEnabled(false);
    // This position and the turn below are not in the recording, so finding them after
    // stopPlayback shows that the live state came back.
    ball.transform().setPosition({9, 1, 2});
    ball.transform().setEulerAngles({0, 45, 0});
    flag.setActive(false);
    int loops = 0;
    recorder.looped.add(this, [&] { ++loops; });
    ASSERT_TRUE(recorder.startPlayback(true, 2.0));
    world.seconds(0.2);  // 0.4 s of the recording
    EXPECT_FALSE(flag.activeSelf());
    world.seconds(0.1);  // 0.6 s
    EXPECT_TRUE(flag.activeSelf());
    // In total 0.2 + 0.1 + 1.25 = 1.55 s at double speed; a recording of one second wraps at 1, 2
    // and 3.
    world.seconds(1.25);  // 3.1 s of the recording: three loops
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(recorder.isPlaying());

    recorder.stopPlayback();
    EXPECT_FALSE(recorder.isPlaying());
    EXPECT_EQ(ball.transform().position(), glm::vec3(9, 1, 2));
    EXPECT_NEAR(ball.transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_FALSE(flag.activeSelf());
    // Uses the same key as add. The callback refers to the local loops, so it is taken off before
    // that variable goes away.
    recorder.looped.remove(this);
}

TEST_F(ReplayTest, PlaybackThatDoesNotLoopEndsAndRestores) {
    recorder.beginRecording();
    world.seconds(1.0);
    recorder.pauseRecording();
    mover.setEnabled(false);
    ball.transform().setPosition({5, 0, 0});
    bool ended = false;
    recorder.playbackEnded.add(this, [&] { ended = true; });
    recorder.startPlayback(false);
    // A tenth of a second longer than the recording, enough to run past its end.
    world.seconds(1.1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(recorder.isPlaying());
    EXPECT_NEAR(x(), 5.0f, 1e-5f);
    recorder.playbackEnded.remove(this);
}

TEST_F(ReplayTest, DestroyedObjectsAreSkippedQuietly) {
    engine::Entity& doomed = world.create("doomed");
    doomed.add<engine::ReplayTarget>();
    recorder.beginRecording();
    world.seconds(0.5);
    // Destroyed halfway, so the first snapshots still hold an entity that playback can no longer
    // find.
    world.runtime.destroy(doomed);
    world.seconds(0.5);
    recorder.startPlayback(true);
    // Long enough to play the one-second recording through and start over, passing the destroyed
    // entity's snapshots twice.
    world.seconds(1.5);
    recorder.stopPlayback();
    for (const auto& line : world.log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(ReplayTest, DisposingTheStoreEmptiesItAndLeavesNothingToPlay) {
    recorder.beginRecording();
    world.seconds(0.5);
    recorder.disposeStore();
    EXPECT_TRUE(recorder.store().empty());
    EXPECT_FALSE(recorder.hasRecording());
    // If disposing the store had left the recording running, this half second would fill it again.
    world.seconds(0.5);
    EXPECT_TRUE(recorder.store().empty());
    EXPECT_FALSE(recorder.startPlayback(true));
    EXPECT_FALSE(recorder.isPlaying());
    // Beginning again clears whatever was there.
    recorder.beginRecording();
    world.seconds(0.5);
    recorder.beginRecording();
    // The second beginRecording drops the earlier half second and takes its starting snapshot at
    // once, so there is one before any frame passes.
    EXPECT_EQ(recorder.store().snapshotCount(), 1u);
}

}  // namespace
