/*
 * Whole shots are played through the scenario world to check what surrounds them: sounds, the
 * replay and its cameras. Sounds are looked up in the audio module's journal, the replay in the
 * replay module's state and store, and the camera in use by its priority. The replay checks count
 * time from the goal, so the first test steps frame by frame until the goal is traced.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioModule.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cloth/Cloth.h"
#include "engine/core/Runtime.h"
#include "engine/replay/ReplayModule.h"
#include "engine/replay/ReplayTarget.h"
#include "game/level/GameManager.h"
#include "game/pickups/CoinScript.h"
#include "scenarios/ScenarioWorld.h"
#include "scenes/level/PitchGeometry.h"

using testing_support::ScenarioWorld;

namespace {

// Level 1 has one mate at (-16, 0, -25.3) facing the goal.
const glm::vec3 kTouch{-15.7f, 0.0f, -25.3f};

// Finds the clip anywhere in the journal, however long ago it played. To tie a sound to one
// action, check first that it is absent. The audio module must exist, as its pointer is used
// unchecked.
bool heard(ScenarioWorld& world, const std::string& clip) {
    const auto& journal = world.runtime.module<engine::AudioModule>()->journal();
    return std::any_of(journal.begin(), journal.end(), [&](const auto& e) { return e.clip == clip; });
}

// A missing camera gives -1, which matches neither 10 nor 1000, so a wrong name fails the test
// instead of crashing it.
int priorityOf(ScenarioWorld& world, const std::string& camera) {
    engine::Entity* e = world.runtime.findEntity(camera);
    return e ? e->get<engine::VirtualCamera>()->priority() : -1;
}

TEST(MatchExtrasScenario, AGoalIsHeardAndReplayedInALoopOnceThePassedPanelIsUp) {
    ScenarioWorld world(0);
    world.runtime.app().overrideSystemMemoryMB(4096);
    world.swipe(kTouch, {velmora::pitch::kGoalLineX + 1.0f, 1.0f, velmora::pitch::kCentreZ});
    // Stops at the frame of the goal, with 600 frames as the limit, so the waits below start from
    // the goal.
    for (int i = 0; i < 600 && !world.saw("Onpassed"); ++i) world.frame();
    ASSERT_TRUE(world.saw("Onpassed"));
    EXPECT_TRUE(heard(world, "kick"));
    EXPECT_TRUE(heard(world, "goal"));
    EXPECT_TRUE(heard(world, "cheer"));
    EXPECT_TRUE(heard(world, "ambience"));

    auto* recorder = world.runtime.module<engine::ReplayModule>();
    const std::size_t cast = recorder->store().targets().size();
    EXPECT_GT(cast, 2u) << "the ball, the mate and the mate's parts are recorded";
    // 6.4 s is just short of 5 + 1.5 = 6.5 s, and the 0.2 s that follow step just past it.
    world.seconds(6.4);  // the passed panel opens 5 s after the goal, the replay 1.5 s later
    EXPECT_FALSE(recorder->isPlaying());
    EXPECT_TRUE(recorder->isPaused());
    world.seconds(0.2);
    ASSERT_TRUE(recorder->isPlaying());
    EXPECT_EQ(priorityOf(world, "ReplayCameraSide"), 1000);
    // One full pass and a little more: the replay has looped, and the high priority has moved from
    // the side camera to the one behind.
    world.seconds(recorder->store().duration() + 0.1);
    EXPECT_EQ(priorityOf(world, "ReplayCameraSide"), 10);
    EXPECT_EQ(priorityOf(world, "ReplayCameraBehind"), 1000);
}

// Screens report their button presses to the game manager, which the audio manager hears.
TEST(MatchExtrasScenario, AButtonPressSoundsTheClick) {
    ScenarioWorld world(0);
    world.frame();
    auto* manager = world.runtime.findFirst<velmora::GameManager>();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(heard(world, "click"));
    manager->OnButtonClicked();
    // No frame runs after the press, so the click must reach the journal within the call itself.
    EXPECT_TRUE(heard(world, "click"));
}

TEST(MatchExtrasScenario, ALossLeavesNothingToReplay) {
    ScenarioWorld world(0);
    world.swipe(kTouch, {1.5f, 0.0f, -14.0f});  // over the wall beside the goal
    world.seconds(12.0);
    ASSERT_TRUE(world.saw("Onfailed"));
    EXPECT_TRUE(heard(world, "fail"));
    EXPECT_TRUE(heard(world, "groan"));
    auto* recorder = world.runtime.module<engine::ReplayModule>();
    EXPECT_FALSE(recorder->isPlaying());
    // After a loss the recorded data is gone as well, not merely left unplayed.
    EXPECT_TRUE(recorder->store().empty());
}

}  // namespace
