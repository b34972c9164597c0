/*
 * Checks small services that the engine's other parts rely on: callbacks handed to the main
 * thread, seeded random numbers, pointer state per frame and log text. The dispatcher and input
 * tests share one pattern: something is queued between frames and must show after the next frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "support/TestWorld.h"

TEST(Dispatcher, CallbacksPostedFromAnyThreadRunAtTheNextFrameOnTheMainThread) {
    testing_support::TestWorld world;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool onMain = true;
    std::thread other([&] {
        for (int i = 0; i < 3; ++i)
            world.runtime.dispatcher().post([&, i] {
                order.push_back(i);
                onMain = onMain && std::this_thread::get_id() == mainThread;
            });
    });
    // Joining first means that the callbacks are queued and the other thread is done before the
    // list is read. It is still empty, so posting alone runs nothing.
    other.join();
    EXPECT_TRUE(order.empty());
    world.frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(onMain);
}

TEST(Random, IntegersAreHalfOpenFloatsClosedAndSeedsRepeat) {
    engine::Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int v = a.range(0, 3);
        // Both generators are drawn from in step; skipping one would shift its sequence.
        EXPECT_EQ(v, b.range(0, 3));
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(a.range(5, 5), 5);  // an empty range gives its start
    for (int i = 0; i < 400; ++i) {
        const float f = a.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST(Input, APressAndReleaseInOneFrameShowAsDownThenUp) {
    testing_support::TestWorld world;
    auto& input = world.runtime.input();
    // Both calls come before the frame, yet the release must wait for the next one, or a quick tap
    // would be lost.
    input.press({10, 20});
    input.release({12, 22});
    world.frame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());
    world.frame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld());
    world.frame();
    EXPECT_FALSE(input.pointerUp());
}

TEST(Log, ColourTagsAreStrippedForTheTerminalOnly) {
    EXPECT_EQ(engine::Log::stripRichText("<color=orange>LEVEL_ANALYSIS</color> 3 <b>ok</b>"), "LEVEL_ANALYSIS 3 ok");
    // Angle brackets that don't form a known tag stay as they are.
    EXPECT_EQ(engine::Log::stripRichText("a < b and <unknown> stays"), "a < b and <unknown> stays");
    engine::LogCapture capture;
    engine::Log::info("<color=red>x</color>");
    // The capture gets the message with its tags, unlike the terminal.
    EXPECT_TRUE(capture.contains("<color=red>x</color>"));
}
