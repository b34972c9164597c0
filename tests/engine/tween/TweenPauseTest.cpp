#include <gtest/gtest.h>

#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A paused tween holds its value and its place in time; resumed, it finishes as late as it was
// held, with its callbacks once.
TEST(TweenPause, HoldsTheValueAndTheClockUntilResumed) {
    testing_support::TestWorld world;
    world.runtime.addModule<TweenModule>();
    float value = 0.0f;
    int completions = 0;
    Tween& t = Tweens::value(world.runtime, 0.0f, 1.0f, 1.0, [&value](float v) { value = v; })
                   .setEase(Ease::Linear)
                   .onComplete([&completions] { ++completions; });
    world.seconds(0.5);
    t.pause();
    const float held = value;
    world.seconds(2.0);
    EXPECT_FLOAT_EQ(value, held);
    EXPECT_FALSE(t.finished());
    EXPECT_TRUE(t.handle().playing());
    t.resume();
    world.seconds(0.45);
    EXPECT_EQ(completions, 0);
    world.seconds(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(TweenPause, AKilledPausedTweenEnds) {
    testing_support::TestWorld world;
    auto& module = world.runtime.addModule<TweenModule>();
    Tween& t = Tweens::value(world.runtime, 0.0f, 1.0f, 1.0, [](float) {}).setLoops(-1, LoopMode::Yoyo);
    t.pause();
    world.frame();
    t.kill();
    world.frame();
    EXPECT_EQ(module.playingCount(), 0u);
}

}  // namespace
