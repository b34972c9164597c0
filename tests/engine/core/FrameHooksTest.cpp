#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

using engine::Component;

namespace {

std::vector<std::string> g_calls;

// Does something in one hook only: the others are the base class's.
struct OnFrameOnly : Component {
    std::string id;
    explicit OnFrameOnly(std::string i) : id(std::move(i)) {}
    void onFrame() override { g_calls.push_back(id + ".frame"); }
};
struct OnLateOnly : Component {
    std::string id;
    explicit OnLateOnly(std::string i) : id(std::move(i)) {}
    void onLateFrame() override { g_calls.push_back(id + ".late"); }
};
struct Idle : Component {};

// Components with nothing to do in a hook stop being called for it; the ones around them must go
// on being called, in order, as slots are removed, compacted and added around them.
TEST(FrameHooks, HooksWithWorkRunEveryFrameWhateverIsRemovedOrAddedAroundThem) {
    testing_support::TestWorld world;
    auto& e = world.create("e");
    e.add<Idle>();
    auto& a = e.add<OnFrameOnly>("a");
    e.add<Idle>();
    e.add<OnLateOnly>("b");
    auto& c = e.add<OnFrameOnly>("c");
    e.add<Idle>();

    const auto frameCalls = [&] {
        g_calls.clear();
        world.frame();
        return g_calls;
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ(frameCalls(), (Calls{"a.frame", "c.frame", "b.late"}));
    EXPECT_EQ(frameCalls(), (Calls{"a.frame", "c.frame", "b.late"}));

    a.setEnabled(false);  // a hole before the rest: everything after it moves down a slot
    EXPECT_EQ(frameCalls(), (Calls{"c.frame", "b.late"}));
    EXPECT_EQ(frameCalls(), (Calls{"c.frame", "b.late"}));

    a.setEnabled(true);  // back, now last
    e.add<OnLateOnly>("d");
    world.runtime.destroy(c);
    EXPECT_EQ(frameCalls(), (Calls{"c.frame", "a.frame", "b.late", "d.late"}));
    EXPECT_EQ(frameCalls(), (Calls{"a.frame", "b.late", "d.late"}));
    EXPECT_EQ(world.runtime.activeComponentCount(), 6u);
}

}  // namespace
