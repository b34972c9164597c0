/*
 * Checks that handlers added through a component's subscriptions stop being called once it is
 * disabled, deactivated, destroyed or unloaded with its scene, and that a plain object can hold
 * and release subscriptions by hand. Handlers append a tagged string to one shared list, so
 * comparing that list checks which of them ran and in what order. The events are globals that
 * outlive each test's world, so the fixture empties the list before a test and the events after
 * it.
 */
#include "engine/core/Subscriptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using engine::Event;

namespace {

std::vector<std::string> g_heard;

Event<int> g_kick;
Event<> g_pass;

// Subscribes in onEnable only, as game components do; never removes anything itself.
struct Listener : engine::Component {
    std::string id;
    Listener* disableOnKick = nullptr;  // disabled from inside this listener's kick handler
    explicit Listener(std::string name) : id(std::move(name)) {}
    void onEnable() override {
        // The two kick handlers sit on either side of the pass handler, yet each event keeps its
        // own order: a raise of g_kick gives "a.kick1" and then "a.again1".
        subscriptions().add(g_kick, this, &Listener::kick);
        subscriptions().add(g_pass, this, &Listener::pass);
        subscriptions().add(g_kick, this, &Listener::kickAgain);
    }
    void kick(int v) {
        g_heard.push_back(id + ".kick" + std::to_string(v));
        // Runs after the call is recorded, so a listener that disables itself here still shows its
        // own kick but not its kickAgain.
        if (disableOnKick) disableOnKick->setEnabled(false);
    }
    void kickAgain(int v) { g_heard.push_back(id + ".again" + std::to_string(v)); }
    void pass() { g_heard.push_back(id + ".pass"); }
};

class SubscriptionsTest : public ::testing::Test {
  protected:
    void SetUp() override { g_heard.clear(); }
    void TearDown() override {
        g_kick.clear();
        g_pass.clear();
    }
    testing_support::TestWorld world;
};

TEST_F(SubscriptionsTest, ReleasedOnDisableAndAddedAgainOnEnableInOrder) {
    auto& a = world.create("a").add<Listener>("a");
    auto& b = world.create("b").add<Listener>("b");
    g_kick.raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a.kick1", "a.again1", "b.kick1", "b.again1"}));

    // Disabling takes out every handler the component added, on every event, and nothing else.
    a.setEnabled(false);
    // Two listeners with two kick handlers each make four; taking out a's pair leaves b's two.
    EXPECT_EQ(g_kick.handlerCount(), 2u);
    EXPECT_EQ(g_pass.handlerCount(), 1u);
    g_heard.clear();
    g_kick.raise(2);
    g_pass.raise();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"b.kick2", "b.again2", "b.pass"}));

    // Enabled again, it joins at the end, as a component enabled later always has.
    a.setEnabled(true);
    g_heard.clear();
    g_kick.raise(3);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"b.kick3", "b.again3", "a.kick3", "a.again3"}));

    // Deactivating the object is a disable too.
    b.entity().setActive(false);
    g_heard.clear();
    g_kick.raise(4);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a.kick4", "a.again4"}));
}

TEST_F(SubscriptionsTest, ADisableDuringARaiseStopsTheRestOfThatRaise) {
    auto& a = world.create("a").add<Listener>("a");
    auto& b = world.create("b").add<Listener>("b");
    auto& c = world.create("c").add<Listener>("c");
    a.disableOnKick = &b;  // another component, later in the list
    c.disableOnKick = &c;  // itself, between its two handlers
    g_kick.raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a.kick1", "a.again1", "c.kick1"}));
    // Six handlers were added; b and c lost two each during the raise, which leaves a's pair.
    EXPECT_EQ(g_kick.handlerCount(), 2u);

    // Without this reset, a's kick would disable b again in the middle of the next raise. c is not
    // enabled again, so it stays silent.
    a.disableOnKick = nullptr;
    b.setEnabled(true);
    g_heard.clear();
    g_kick.raise(2);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a.kick2", "a.again2", "b.kick2", "b.again2"}));
}

TEST_F(SubscriptionsTest, ADestroyedSubscriberLeavesNothingBehind) {
    world.create("gone").add<Listener>("gone");
    world.create("kept").add<Listener>("kept");
    world.runtime.destroy(*world.runtime.findEntity("gone"));
    world.frame();
    // Made before the checks, so that a handler left behind would have to show itself with the
    // freed slot in use again.
    world.create("reuses the freed slot");
    EXPECT_EQ(g_kick.handlerCount(), 2u);
    g_kick.raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"kept.kick1", "kept.again1"}));
    EXPECT_FALSE(world.log.contains("A destroyed component is still subscribed to an event"));

    // Torn down with its scene as well.
    world.runtime.addScene("empty", [](engine::Runtime&) {});
    world.runtime.loadScene("empty");
    world.frame();
    EXPECT_FALSE(g_kick.hasHandlers());
    EXPECT_FALSE(g_pass.hasHandlers());
}

struct Plain {
    int heard = 0;
    void hear(int) { ++heard; }
};

TEST_F(SubscriptionsTest, OutlivingTheEventOrReleasingTwiceIsHarmless) {
    Plain p;
    engine::Subscriptions subs;
    {
        auto event = std::make_unique<Event<int>>();
        subs.add(*event, &p, &Plain::hear);
        // The second subscription is on an event that is still alive, so the later raise shows
        // that release() removed it even though the first event is gone. The count of 1 comes from
        // the raise inside the block.
        subs.add(g_kick, &p, &Plain::hear);
        event->raise(1);
    }  // the event goes first
    subs.release();
    subs.release();
    g_kick.raise(2);
    EXPECT_EQ(p.heard, 1);
    EXPECT_TRUE(subs.empty());
}

TEST_F(SubscriptionsTest, AddOnceSkipsAHandlerAlreadyThere) {
    Plain p;
    engine::Subscriptions subs;
    subs.addOnce(g_kick, &p, &Plain::hear);
    subs.addOnce(g_kick, &p, &Plain::hear);
    EXPECT_EQ(subs.size(), 1u);
    g_kick.raise(1);
    EXPECT_EQ(p.heard, 1);
    // Releasing also makes addOnce forget the handler, so the same one can be added again
    // afterwards.
    subs.release();
    subs.addOnce(g_kick, &p, &Plain::hear);
    EXPECT_EQ(g_kick.handlerCount(), 1u);
}

}  // namespace
