/*
 * Loads goalkeeper.json and checks both what the graph declares and how it behaves when played
 * frame by frame. While it plays, a listener on the keeper's entity receives the clips' named
 * operations, logs them and lowers the flags that started the move. The playing tests set
 * parameters on the animator first, then step time, then compare the log, the flags and the state
 * names. The first test reads the graph alone, with no world and no listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/animation/ShippedAnimation.h"
#include "engine/core/NamedOps.h"

using engine::Animator;
using Kind = engine::AnimatorGraph::ParameterKind;

namespace {

// The keeper's clip events as the keeper component answers them: each clears its own flags.
struct KeeperEvents : engine::Component {
    std::vector<std::string> calls;

    // Two dives share one end event per side, and the event does not say which of them played, so
    // the handler lowers both flags. After LeftDiveUp, for example, OnLeftDiveEnd also sets
    // leftdive, which was already false.
    void clear(const char* call, std::initializer_list<const char*> flags) {
        calls.emplace_back(call);
        for (const char* f : flags) entity().get<Animator>()->setBool(f, false);
    }
    void OnLeftDiveEnd() { clear("OnLeftDiveEnd", {"leftdive", "leftdiveUp"}); }
    void OnRightDiveEnd() { clear("OnRightDiveEnd", {"rightdive", "rightdiveUp"}); }
    void OnDownCatchDone() { clear("OnDownCatchDone", {"downcatch"}); }
    void OnMidCatchDone() { clear("OnMidCatchDone", {"midcatch"}); }

    const engine::OpTable* operations() const override {
        using E = KeeperEvents;
        // These names must match the operation strings in the controller's clips, so a rename has
        // to be made in both places. The static is built on the first call and shared by later
        // ones.
        static const engine::OpTable table = engine::OpTable::of<E>({{"OnLeftDiveEnd", &E::OnLeftDiveEnd},
                                                                     {"OnRightDiveEnd", &E::OnRightDiveEnd},
                                                                     {"OnDownCatchDone", &E::OnDownCatchDone},
                                                                     {"OnMidCatchDone", &E::OnMidCatchDone}});
        return &table;
    }
};

using Keeper = animation_test::ShippedPlayer<KeeperEvents>;

TEST(GoalkeeperAnimation, DeclaresItsParametersAndOnlyItsEndEvents) {
    const auto c = engine::AnimatorGraphLoader::fromFile(animation_test::shippedAnimation("goalkeeper.json"));
    animation_test::expectParameters(*c, {{"velocityX", Kind::Float},
                                          {"velocityY", Kind::Float},
                                          {"idle", Kind::Bool},
                                          {"leftdive", Kind::Bool},
                                          {"leftdiveUp", Kind::Bool},
                                          {"rightdive", Kind::Bool},
                                          {"rightdiveUp", Kind::Bool},
                                          {"downcatch", Kind::Bool},
                                          {"midcatch", Kind::Bool},
                                          {"sad", Kind::Trigger}});
    std::map<std::string, int> events;
    for (const auto& clip : c->clips())
        for (const auto& e : clip.events) {
            // monostate is the empty argument. The keeper's handlers take no parameters, so an
            // event carrying a value would not fit them.
            EXPECT_TRUE(std::holds_alternative<std::monostate>(e.argument.value)) << e.operation;
            ++events[e.operation];
        }
    // Both dives of a side end on that side's event.
    EXPECT_EQ(events, (std::map<std::string, int>{
                          {"OnLeftDiveEnd", 2}, {"OnRightDiveEnd", 2}, {"OnDownCatchDone", 1}, {"OnMidCatchDone", 1}}));
}

TEST(GoalkeeperAnimation, DivesAndCatchesEndOnTheirEvents) {
    const struct {
        const char* flag;
        const char* state;
        const char* event;
        const char* after;
        float hipsSide;  // which way the body goes mid-dive, along the keeper's own x; 0 for catches
    } cases[] = {
        // A dive to side +1 (the ball on the keeper's right) is the "left" one, as the kicker sees it.
        {"leftdive", "LeftDive", "OnLeftDiveEnd", "Locomotion", 1.0f},
        {"leftdiveUp", "LeftDiveUp", "OnLeftDiveEnd", "Locomotion", 1.0f},
        {"rightdive", "RightDive", "OnRightDiveEnd", "Locomotion", -1.0f},
        {"rightdiveUp", "RightDiveUp", "OnRightDiveEnd", "Locomotion", -1.0f},
        {"downcatch", "DownCatch", "OnDownCatchDone", "HoldBall", 0.0f},
        {"midcatch", "MidCatch", "OnMidCatchDone", "HoldBall", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // A new keeper for each row keeps the flags and logged calls of one move out of the next.
        Keeper k("goalkeeper.json");
        k.animator->setBool(c.flag, true);
        k.world.frame();
        EXPECT_TRUE(k.in(c.state));
        k.seconds(0.5);
        if (c.hipsSide != 0.0f) {
            engine::Pose pose;
            k.animator->samplePose(pose);
            // The sampled pose is read by position in the graph's own bone list, so the index
            // comes from there and not from the rig.
            const auto& bones = k.animator->graph()->bones();
            const int hips = static_cast<int>(std::find(bones.begin(), bones.end(), "Hips") - bones.begin());
            // Multiplying by the side lets one check serve both directions: x = -0.5 in a right
            // dive gives -0.5 * -1 = 0.5, which passes, while the same x in a left dive gives -0.5
            // and fails.
            EXPECT_GT(pose.position(hips).x * c.hipsSide, 0.2f);
        }
        k.seconds(2.0);
        // Comparing the whole log means the end event must come exactly once in the 2.5 s, so a
        // repeated move fails too.
        EXPECT_EQ(k.listener->calls, std::vector<std::string>{c.event});
        EXPECT_FALSE(k.animator->getBool(c.flag));
        EXPECT_EQ(k.animator->currentStateName(), c.after);
    }
}

TEST(GoalkeeperAnimation, ACatchDuringADiveHoldsTheBallForGood) {
    Keeper k("goalkeeper.json");
    k.animator->setBool("rightdiveUp", true);
    k.seconds(0.3);
    k.animator->setBool("downcatch", true);
    k.animator->setBool("idle", true);  // the catch loses the level
    // Idle is missing from the list on purpose: with the flag up for the full 4 s, the keeper must
    // still stay in HoldBall.
    EXPECT_EQ(k.statesOver(4.0), (std::vector<std::string>{"RightDiveUp", "DownCatch", "HoldBall"}));
}

TEST(GoalkeeperAnimation, StandsIdleOnALostLevelAndIsSadOnAWonOne) {
    Keeper lost("goalkeeper.json");
    lost.animator->setBool("idle", true);
    EXPECT_EQ(lost.statesOver(2.0), (std::vector<std::string>{"Locomotion", "Idle"}));

    Keeper won("goalkeeper.json");
    // The keeper is already moving when the trigger is set, so Sad has to be reachable from
    // Locomotion at a nonzero velocity.
    won.animator->setFloat("velocityX", 3.0f);
    won.seconds(0.5);
    won.animator->setTrigger("sad");
    EXPECT_EQ(won.statesOver(4.0), (std::vector<std::string>{"Locomotion", "Sad"}));
}

}  // namespace
