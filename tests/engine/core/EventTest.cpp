#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

using engine::Event;

namespace {

std::vector<std::string> g_heard;

struct Listener {
    std::string id;
    void first(int v) { g_heard.push_back(id + ".first" + std::to_string(v)); }
    void second(int v) { g_heard.push_back(id + ".second" + std::to_string(v)); }
};

class Events : public ::testing::Test {
  protected:
    void SetUp() override { g_heard.clear(); }
};

TEST_F(Events, HandlersRunInTheOrderAddedAndLeaveByTheirOwnPair) {
    Event<int> event;
    Listener a{"a"}, b{"b"};
    event.add(&b, &Listener::first);
    event.add(&a, &Listener::second);
    event.add(&a, &Listener::first);
    event.raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"b.first1", "a.second1", "a.first1"}));

    // Only the exact (object, member) pair goes: not the object's other handler, not the member on another object.
    g_heard.clear();
    event.remove(&a, &Listener::first);
    event.remove(&a, &Listener::first);  // already gone: nothing else is removed
    event.raise(2);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"b.first2", "a.second2"}));
}

TEST_F(Events, RaisingWithNoHandlerDoesNothing) {
    Event<int> event;
    event.raise(1);
    Listener a{"a"};
    event.add(&a, &Listener::first);
    event.remove(&a, &Listener::first);
    event.raise(2);
    EXPECT_TRUE(g_heard.empty());
    EXPECT_FALSE(event.hasHandlers());
}

// Handlers that change the subscription while the event is being raised.
struct Meddler {
    Event<int>* event;
    Listener* other;
    void addOther(int) {
        g_heard.push_back("addOther");
        event->add(other, &Listener::first);
    }
    void removeOther(int) {
        g_heard.push_back("removeOther");
        event->remove(other, &Listener::second);
    }
    void removeSelf(int) {
        g_heard.push_back("removeSelf");
        event->remove(this, &Meddler::removeSelf);
    }
};

TEST_F(Events, ChangesDuringARaiseTakeEffectSafely) {
    Event<int> event;
    Listener late{"late"}, doomed{"doomed"};
    Meddler adder{&event, &late}, remover{&event, &doomed}, quitter{&event, nullptr};
    event.add(&quitter, &Meddler::removeSelf);
    event.add(&adder, &Meddler::addOther);
    event.add(&remover, &Meddler::removeOther);
    event.add(&doomed, &Listener::second);
    event.raise(1);
    // The handler added mid-raise waits for the next raise; the one removed mid-raise is not called.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"removeSelf", "addOther", "removeOther"}));

    g_heard.clear();
    event.remove(&adder, &Meddler::addOther);
    event.raise(2);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"removeOther", "late.first2"}));
}

struct Subscriber : engine::Component {
    Event<int>* event;
    int heard = 0;
    explicit Subscriber(Event<int>& e) : event(&e) {}
    void onWake() override { event->add(this, &Subscriber::hear); }
    void hear(int) { ++heard; }
};

TEST_F(Events, ADestroyedComponentThatStayedSubscribedIsSkipped) {
    testing_support::TestWorld world;
    Event<int> event;
    engine::Entity& gone = world.create("gone");
    gone.add<Subscriber>(event);  // never unsubscribes
    auto& alive = world.create("kept").add<Subscriber>(event);
    world.runtime.destroy(gone);
    world.frame();
    world.create("reuses the freed slot");
    event.raise(1);  // would call into freed memory if the dead subscriber were reached
    EXPECT_EQ(alive.heard, 1);
#ifndef NDEBUG
    EXPECT_TRUE(world.log.contains("A destroyed component is still subscribed to an event", engine::LogLevel::Error));
#endif
}

}  // namespace
