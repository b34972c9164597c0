/*
 * Checks the arithmetic that turns a series of frame times into a summary, then the recording that
 * splits running frames among phases. A typical profile test switches recording on with a function
 * that maps a module to a phase, runs frames whose modules and components burn a known minimum of
 * time, calls finish and reads the phases. The work spends real time on the steady clock, so what
 * it cost is checked by lower bounds and by the order of time points, not by exact durations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/FrameStats.h"
#include "engine/core/Runtime.h"

using engine::FramePhase;
using engine::FrameStats;

namespace {

struct StatsCase {
    const char* name;
    std::vector<float> series;
    FrameStats expected;
};

// Gives the values 1 to n, shuffled. The fixed seed repeats the same order from run to run with a
// given standard library.
std::vector<float> oneTo(int n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1.0f);
    std::shuffle(v.begin(), v.end(), std::mt19937(7));  // the order must not matter
    return v;
}

TEST(FrameStats, CountMeanNearestRankP99AndWorst) {
    std::vector<float> spike(99, 2.0f);
    spike.push_back(50.0f);
    // The nearest rank is 0.99 * n rounded up, counted from 1 in the sorted series: 100 values
    // give rank 99, and 101 give 99.99, so rank 100. With the spike, rank 99 is still a 2.0, the
    // mean is (99 * 2 + 50) / 100 = 2.48, and only the worst shows the 50.
    const StatsCase cases[] = {
        {"empty run", {}, {0, 0.0, 0.0, 0.0}},
        {"one frame", {4.0f}, {1, 4.0, 4.0, 4.0}},
        {"1..100", oneTo(100), {100, 50.5, 99.0, 100.0}},
        {"1..101: rank rounds up", oneTo(101), {101, 51.0, 100.0, 101.0}},
        {"1..1000", oneTo(1000), {1000, 500.5, 990.0, 1000.0}},
        {"one spike in a hundred is past the p99", spike, {100, 2.48, 2.0, 50.0}},
    };
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameStats s = FrameStats::of(c.series);
        EXPECT_EQ(s.count, c.expected.count);
        // A mean such as 2.48 has no exact binary form, hence the tolerance; the p99 and the worst
        // are values taken from the series itself and must match.
        EXPECT_NEAR(s.mean, c.expected.mean, 1e-9);
        EXPECT_DOUBLE_EQ(s.p99, c.expected.p99);
        EXPECT_DOUBLE_EQ(s.worst, c.expected.worst);
    }
}

// Keeps the steady clock busy for at least `ms`, so the phase it runs in has at least that much.
void spin(double ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (std::chrono::steady_clock::now() < until) {
    }
}

struct SlowStepper : engine::Module {
    void onFixedStep(engine::Runtime&, double) override { spin(2.0); }
};
struct SlowOther : engine::Module {
    void onLateFrame(engine::Runtime&, double) override { spin(1.0); }
};
struct SlowComponent : engine::Component {
    void onFrame() override { spin(1.0); }
};

// One fixed step a frame: the frame delta equals the fixed step.
void runFrames(engine::Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.frame(rt.time().fixedDelta);
}

TEST(FrameProfile, EachPieceOfWorkCountsInItsPhaseAndThePhasesAddUp) {
    engine::Runtime rt;
    rt.addModule<SlowStepper>();
    rt.addModule<SlowOther>();
    rt.create("busy").add<SlowComponent>();
    // The function sorts modules only. SlowComponent is not a module, and its time is expected
    // under Logic.
    rt.profileFrames([](const engine::Module& m) {
        return dynamic_cast<const SlowStepper*>(&m) ? FramePhase::Physics : FramePhase::Other;
    });
    runFrames(rt, 5);
    rt.frameProfile().finish();

    const engine::FrameProfile& p = rt.frameProfile();
    ASSERT_EQ(p.frames(), 5u);
    // Lower bounds only: the spins guarantee them however loaded the machine is.
    EXPECT_GE(p.phase(FramePhase::Physics).mean, 2.0);
    EXPECT_GE(p.phase(FramePhase::Other).mean, 1.0);
    EXPECT_GE(p.phase(FramePhase::Logic).mean, 1.0);
    double phases = 0.0;
    for (std::size_t i = 0; i < engine::kFramePhaseCount; ++i) phases += p.phase(static_cast<FramePhase>(i)).mean;
    // The tolerance is a share of the sum, 0.1 percent, so it scales with however long the frames
    // really took.
    EXPECT_NEAR(p.total().mean, phases, 1e-3 * phases);
    // The fixed step's 2 ms, the late frame's 1 ms and the component's 1 ms add up to at least 4
    // ms a frame.
    EXPECT_GE(p.total().worst, 4.0);
}

TEST(FrameProfile, WorkLappedAfterTheFrameCountsInIt) {
    engine::Runtime rt;
    rt.profileFrames([](const engine::Module&) { return FramePhase::Other; });
    runFrames(rt, 1);
    spin(2.0);
    rt.frameProfile().lap(FramePhase::Render);  // the window's present
    runFrames(rt, 1);
    rt.frameProfile().finish();
    const engine::FrameProfile& p = rt.frameProfile();
    ASSERT_EQ(p.frames(), 2u);
    // Only one of the two frames holds the lapped 2 ms, so the mean may be as low as 1 ms; the
    // worst carries the whole spin.
    EXPECT_GE(p.phase(FramePhase::Render).worst, 2.0);
}

TEST(FrameProfile, OffByDefaultRecordsNothing) {
    engine::Runtime rt;
    rt.addModule<SlowOther>();
    runFrames(rt, 3);
    // Calling finish with recording off must be harmless and must not create a frame.
    rt.frameProfile().finish();
    EXPECT_FALSE(rt.frameProfile().recording());
    EXPECT_EQ(rt.frameProfile().frames(), 0u);
    EXPECT_FALSE(rt.frameProfile().firstFrameEnd());
    EXPECT_EQ(rt.frameProfile().total().count, 0u);
}

TEST(FrameProfile, KeepsEachScenesFirstLoadAndTheEndOfTheFrameBuiltOnIt) {
    engine::Runtime rt;
    int builds = 0;
    const int level = rt.addScene("Level", [&](engine::Runtime&) {
        ++builds;
        spin(1.0);
    });
    rt.profileFrames([](const engine::Module&) { return FramePhase::Other; });
    runFrames(rt, 2);
    rt.loadScene(level);
    runFrames(rt, 1);  // builds the scene at its end
    const engine::FrameProfile& p = rt.frameProfile();
    const engine::FrameProfile::SceneMark* mark = p.firstLoadOf(level);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->firstFrameEnd);  // its first frame has not run yet
    // Three frames have begun by the time the scene is built, the third being the one that builds
    // it, so the mark reads three frame deltas.
    EXPECT_NEAR(mark->realTimeAtLoad, 3 * rt.time().fixedDelta, 1e-9);
    runFrames(rt, 1);
    // A second load of the same scene: the build runs again, but the mark must stay the one made
    // by the first load.
    rt.loadScene(level);
    runFrames(rt, 3);
    rt.frameProfile().finish();

    EXPECT_EQ(builds, 2);
    ASSERT_EQ(p.firstLoadOf(level), mark);
    ASSERT_TRUE(mark->firstFrameEnd);
    ASSERT_TRUE(p.firstFrameEnd());
    // Two frames ran before the load was asked for, so the profile's first frame ended before the
    // build started.
    EXPECT_LT(*p.firstFrameEnd(), mark->loadStart);
    EXPECT_GE(*mark->firstFrameEnd - mark->loadStart, std::chrono::milliseconds(1));  // the build counts
    EXPECT_LT(*mark->firstFrameEnd, *p.lastFrameEnd());
    EXPECT_EQ(p.firstLoadOf(level + 1), nullptr);
}

}  // namespace
