/*
 * Pins down which hooks a component gets, and in what order, as its entity is created, switched
 * off and on, and destroyed. A Recorder appends its id and the hook's name to the global g_calls,
 * which the tests compare whole or search. The log outlives each test's world, so the fixture
 * empties it before every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

using engine::Component;
using engine::Entity;
using engine::Handle;

namespace {

std::vector<std::string> g_calls;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void onWake() override { g_calls.push_back(id + ".wake"); }
    void onEnable() override { g_calls.push_back(id + ".enable"); }
    void onStart() override { g_calls.push_back(id + ".start"); }
    void onFixedStep() override { g_calls.push_back(id + ".fixed"); }
    void onFrame() override { g_calls.push_back(id + ".frame"); }
    void onLateFrame() override { g_calls.push_back(id + ".late"); }
    void onDisable() override { g_calls.push_back(id + ".disable"); }
    void onDestroy() override { g_calls.push_back(id + ".destroy"); }
};

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
    testing_support::TestWorld world;
};

TEST_F(Lifecycle, HooksRunInOrderAndStartOnce) {
    Entity& e = world.create("a");
    e.add<Recorder>("a");
    // Adding the component runs wake and enable at once; start waits for the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.wake", "a.enable"}));
    g_calls.clear();
    world.runtime.time().fixedDelta = 1.0;  // no fixed step in the first two frames
    world.frames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.start", "a.frame", "a.late", "a.frame", "a.late"}));
}

TEST_F(Lifecycle, ReactivationEnablesAgainWithoutWakeOrStart) {
    Entity& e = world.create("a");
    e.add<Recorder>("a");
    // Uses up wake, enable and start, so that what is logged after the clear comes from the
    // reactivation alone.
    world.frame();
    g_calls.clear();
    // Off and on again with no frame between: the two changes do not cancel out, and each runs its
    // hook.
    e.setActive(false);
    e.setActive(true);
    world.runtime.time().fixedDelta = 1.0;
    world.frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.disable", "a.enable", "a.frame", "a.late"}));
}

TEST_F(Lifecycle, InactiveEntityWakesOnFirstActivation) {
    Entity& parent = world.create("p");
    // Switched off before the child exists, so the Recorder is added under an inactive parent and
    // its wake is held back until the parent comes on.
    parent.setActive(false);
    Entity& child = world.create("c", &parent);
    child.add<Recorder>("c");
    EXPECT_TRUE(g_calls.empty());
    parent.setActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.wake", "c.enable"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    struct Killer : Component {
        Handle<Entity> victim;
        void onFrame() override {
            // The handle turns empty once the victim is gone, so a further frame would not ask for
            // its destruction again.
            if (victim) runtime().destroy(*victim);
        }
    };
    Entity& victim = world.create("v");
    victim.add<Recorder>("v");
    Handle<Entity> handle(&victim);
    Entity& k = world.create("k");
    k.add<Killer>().victim = handle;
    world.runtime.time().fixedDelta = 1.0;
    world.frame();
    // The victim still ran its late hook in the frame of the request, then went.
    EXPECT_EQ(g_calls.back(), "v.destroy");
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "v.late"), g_calls.end());
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    Entity& e = world.create("a");
    e.add<Recorder>("a");
    world.seconds(1.0);
    // Fifty steps in one second: the default fixed step is 0.02 s.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.fixed"), 50);
    g_calls.clear();
    // Frames go on running at scale zero, but scaled time stands still and so no fixed step falls
    // due.
    world.runtime.time().timeScale = 0.0;
    world.seconds(1.0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.fixed"), 0);
}

}  // namespace
