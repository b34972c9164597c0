/*
 * Tests two kinds of deferred work that belong to a component: coroutine routines and operations
 * called by name after a delay. A test starts them, moves the world on by frames or seconds, and
 * reads the marks, ticks or calls they left. Both are tied to their object: when it is destroyed
 * they go with it, and a routine also ends when its object is deactivated and does not resume
 * later. Scaled waits and delayed calls stand still at time scale zero, while real waits go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NamedOps.h"
#include "support/TestWorld.h"

using engine::Component;
using engine::Entity;
using engine::Routine;

namespace {

// Records when each step of its routines ran, in scaled and real seconds.
struct Timer : Component {
    std::vector<std::string> marks;
    int ticks = 0;
    // Points to a flag owned by the test, or null if the test does not watch for the freeing. The
    // routine copies the pointer as its body begins, so set this before starting tickEveryFrame.
    bool* frameFreed = nullptr;

    void mark(const std::string& what) { marks.push_back(what); }

    Routine scaledWait(double s) {
        co_await engine::waitSeconds(s);
        mark("scaled");
    }
    Routine realWait(double s) {
        co_await engine::waitRealSeconds(s);
        mark("real");
    }
    Routine tickEveryFrame() {
        // Its destructor shows the coroutine's frame was freed when the routine was stopped.
        struct Guard {
            bool* freed;
            ~Guard() {
                if (freed) *freed = true;
            }
        } guard{frameFreed};
        // Never ends by itself, so the guard is destroyed only when the routine is stopped from
        // outside.
        for (;;) {
            ++ticks;
            co_await engine::nextFrame();
        }
    }
    Routine untilTicks(int n) {
        co_await engine::waitUntil([this, n] { return ticks >= n; });
        mark("until");
    }
};

class Routines : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    // Members are built in the order declared: the entity needs the world and the timer needs the
    // entity, so keep this order.
    Entity& entity = world.create("timer");
    Timer& timer = entity.add<Timer>();
};

TEST_F(Routines, ScaledWaitsHoldAtTimeScaleZeroWhileRealWaitsGoOn) {
    timer.startRoutine(timer.scaledWait(0.5));
    timer.startRoutine(timer.realWait(0.5));
    world.seconds(0.45);
    EXPECT_TRUE(timer.marks.empty());
    world.runtime.time().timeScale = 0.0;
    // The real wait has 0.05 s left and ends during this second; the scaled one stays at 0.45 of
    // its 0.5 s.
    world.seconds(1.0);
    EXPECT_EQ(timer.marks, (std::vector<std::string>{"real"}));
    world.runtime.time().timeScale = 1.0;
    // Brings the scaled time to about 0.55 s, past the 0.5 s asked for.
    world.seconds(0.1);
    EXPECT_EQ(timer.marks, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Routines, NextFrameAndConditionWaits) {
    timer.startRoutine(timer.tickEveryFrame());
    EXPECT_EQ(timer.ticks, 1) << "runs to its first wait at once";
    timer.startRoutine(timer.untilTicks(4));
    world.frames(2);
    EXPECT_EQ(timer.ticks, 3);
    EXPECT_TRUE(timer.marks.empty());
    // Ticks reach 4 in the first of these frames and 5 in the second, so the condition is seen
    // whichever of the two routines runs first.
    world.frames(2);
    EXPECT_EQ(timer.marks, (std::vector<std::string>{"until"}));
}

TEST_F(Routines, StopWhenTheirObjectIsDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(testing_support::TestWorld&, Entity&);
    };
    const Case cases[] = {
        {"deactivated", [](testing_support::TestWorld&, Entity& e) { e.setActive(false); }},
        {"parent deactivated", [](testing_support::TestWorld&, Entity& e) { e.parent()->setActive(false); }},
        {"destroyed", [](testing_support::TestWorld& w, Entity& e) { w.runtime.destroy(e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& parent = world.create("parent");
        Entity& child = world.create("child", &parent);
        Timer& t = child.add<Timer>();
        const engine::Handle<Entity> alive(&child);
        bool freed = false;
        t.frameFreed = &freed;
        t.startRoutine(t.tickEveryFrame());
        t.startRoutine(t.scaledWait(0.1));
        world.frames(2);
        c.end(world, child);
        world.frame();
        EXPECT_TRUE(freed);
        // In the destroyed case the component is gone and t must not be touched; the handle tells
        // the cases apart.
        if (alive) {
            const int ticks = t.ticks;
            // One case switched off the parent and another the child, so both are switched on to
            // make the child active in either.
            parent.setActive(true);
            child.setActive(true);
            world.seconds(0.5);
            EXPECT_EQ(t.ticks, ticks) << "a stopped routine does not come back on reactivation";
            EXPECT_TRUE(t.marks.empty());
        }
        // Covers the pending scaledWait too, which has no flag to show that it was freed.
        EXPECT_EQ(world.runtime.scheduler().activeRoutines(), 0u);
        world.runtime.destroy(parent);
        world.frame();
    }
}

TEST_F(Routines, StopByIdStopsOnlyThatRoutine) {
    bool freed = false;
    timer.frameFreed = &freed;
    const engine::RoutineId ticking = timer.startRoutine(timer.tickEveryFrame());
    timer.startRoutine(timer.scaledWait(0.2));
    timer.stopRoutine(ticking);
    // True with no frame run in between: stopping by id frees the coroutine at once.
    EXPECT_TRUE(freed);
    world.seconds(0.3);
    EXPECT_EQ(timer.ticks, 1);
    EXPECT_EQ(timer.marks, (std::vector<std::string>{"scaled"}));
}

// A routine that starts a second one, whose first step deactivates the object both belong to:
// the first routine is still on the stack and must not be freed under it.
struct Nested : Component {
    // Shows how far outer got: 1 once inner has been started, 2 only if it resumes after its wait.
    int after = 0;
    Routine inner() {
        entity().setActive(false);
        co_await engine::nextFrame();
    }
    Routine outer() {
        startRoutine(inner());
        ++after;  // still inside the outer routine's frame
        co_await engine::nextFrame();
        ++after;
    }
};

TEST_F(Routines, StoppingARoutineThatIsStillRunningFurtherUpIsSafe) {
    Entity& e = world.create("nested");
    Nested& n = e.add<Nested>();
    n.startRoutine(n.outer());
    // Outer was stopped while inside startRoutine, yet it still runs on to its next wait; what it
    // must not do is resume from there.
    EXPECT_EQ(n.after, 1);
    EXPECT_EQ(world.runtime.scheduler().activeRoutines(), 0u);
    e.setActive(true);
    world.frames(2);
    EXPECT_EQ(n.after, 1);
}

// Named operations, called later by name.
struct Caller : Component {
    std::vector<std::string> calls;
    void ping() { calls.push_back("ping@" + std::to_string(runtime().time().time)); }
    void pong() { calls.push_back("pong"); }
    const engine::OpTable* operations() const override {
        static const engine::OpTable table =
            engine::OpTable::of<Caller>({{"ping", &Caller::ping}, {"pong", &Caller::pong}});
        return &table;
    }
};

TEST_F(Routines, DelayedCallsRunInTimeOrderAndHoldAtTimeScaleZero) {
    Caller& caller = world.create("caller").add<Caller>();
    world.runtime.time().timeScale = 0.0;
    // Once time runs again, 0.3 s covers the two calls due at 0.25, ping before pong, and the pong
    // due at 0.5 waits for the next 0.3 s.
    caller.invoke("pong", 0.5);
    caller.invoke("ping", 0.25);
    caller.invoke("pong", 0.25);  // same time: in the order asked
    world.seconds(1.0);
    EXPECT_TRUE(caller.calls.empty());
    EXPECT_TRUE(caller.isInvoking("ping"));
    world.runtime.time().timeScale = 1.0;
    world.seconds(0.3);
    ASSERT_EQ(caller.calls.size(), 2u);
    // The mark ends with the time of the call, so only its beginning is compared.
    EXPECT_EQ(caller.calls[0].rfind("ping@", 0), 0u) << caller.calls[0];
    EXPECT_EQ(caller.calls[1], "pong");
    EXPECT_FALSE(caller.isInvoking("ping"));
    EXPECT_TRUE(caller.isInvoking("pong"));
    world.seconds(0.3);
    EXPECT_EQ(caller.calls.size(), 3u);
    // Without a name it asks whether any call is still pending.
    EXPECT_FALSE(caller.isInvoking());
}

TEST_F(Routines, DelayedCallsAreCancelledByNameOrWithTheirObject) {
    Caller& caller = world.create("caller").add<Caller>();
    caller.invoke("ping", 0.1);
    caller.invoke("pong", 0.1);
    // Both calls are due at the same time; cancelling one by name must leave the other.
    caller.cancelInvoke("ping");
    world.seconds(0.2);
    EXPECT_EQ(caller.calls, (std::vector<std::string>{"pong"}));

    Entity& doomed = world.create("doomed");
    doomed.add<Caller>().invoke("ping", 0.1);
    world.runtime.destroy(doomed);
    world.frame();
    // Something new at the same place must not receive the dead object's call.
    Caller& successor = world.create("successor").add<Caller>();
    world.seconds(0.2);
    EXPECT_TRUE(successor.calls.empty());
}

}  // namespace
