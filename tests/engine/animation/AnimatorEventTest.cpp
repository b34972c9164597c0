/*
 * Runs an animator on small controllers written as JSON and compares the calls its listeners
 * recorded with an expected list. The helper builds a controller with a state C under test and a
 * second state D; no default state is named, so play begins in C. Listeners go onto the entity
 * before time is stepped, because a call made earlier would be missing from their lists.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatorTestSupport.h"

using animation_test::AnimatedWorld;
using animation_test::EventListener;

namespace {

// The arguments are spliced in as raw JSON. The events text gets its own brackets, while
// extraStates follows D directly and so has to begin with a comma.
std::string oneClip(const std::string& events, bool loop = true, const std::string& extraStates = "",
                    const std::string& transitions = "") {
    return R"({"parameters": [{"name": "go", "type": "bool"}],
      "clips": [{"name": "c", "length": 1, "loop": )" +
           std::string(loop ? "true" : "false") + R"(, "events": [)" + events + R"(]},
                {"name": "d", "length": 1, "loop": true, "events": [{"time": 0.1, "operation": "Say", "string": "d"}]}],
      "states": [{"name": "C", "clip": "c"}, {"name": "D", "clip": "d"})" +
           extraStates + R"(],
      "transitions": [)" +
           transitions + "]}";
}

// In 2.6 s two whole loops give three calls each and the third loop adds those at 0 and 0.5, eight
// in total. The event at time 1 closes its loop, so it comes before the next loop's event at 0.
TEST(AnimatorEvents, FireOncePerLoopWithTheirArgumentOnEveryComponentThatHasTheOperation) {
    AnimatedWorld w(oneClip(R"({"time": 0, "operation": "Ping"}, {"time": 0.5, "operation": "Step", "int": 3},
                               {"time": 1, "operation": "Say", "string": "end"})"));
    auto& first = w.entity->add<EventListener>();
    auto& second = w.entity->add<EventListener>();
    w.seconds(2.6);
    const std::vector<std::string> expected{"Ping", "Step:3", "Say:end", "Ping", "Step:3", "Say:end", "Ping", "Step:3"};
    EXPECT_EQ(first.calls, expected);
    EXPECT_EQ(second.calls, expected);
}

TEST(AnimatorEvents, ClipThatDoesNotLoopFiresItsLastEventOnceAndHolds) {
    AnimatedWorld w(oneClip(R"({"time": 1, "operation": "Ping"})", false));
    auto& l = w.entity->add<EventListener>();
    w.seconds(3.0);
    EXPECT_EQ(l.calls, std::vector<std::string>{"Ping"});
}

TEST(AnimatorEvents, SpeedZeroHoldsEvents) {
    AnimatedWorld w(oneClip(R"({"time": 0.5, "operation": "Ping"})"));
    auto& l = w.entity->add<EventListener>();
    w.seconds(0.25);
    w.animator->setSpeed(0.0f);
    w.seconds(2.0);
    EXPECT_TRUE(l.calls.empty());
    w.animator->setSpeed(1.0f);
    // Play goes on from 0.25, so this reaches 0.75 and crosses the event at 0.5 once.
    w.seconds(0.5);
    EXPECT_EQ(l.calls, std::vector<std::string>{"Ping"});
}

TEST(AnimatorEvents, AnEventThatFreezesHoldsItsFrameAndDoesNotFireAgainOnResume) {
    AnimatedWorld w(oneClip(R"({"time": 0.4, "operation": "Freeze"}, {"time": 0.41, "operation": "Ping"})"));
    auto& l = w.entity->add<EventListener>();
    w.seconds(0.5);  // one frame crosses both times, but the freeze comes first
    EXPECT_EQ(l.calls, std::vector<std::string>{"Freeze"});
    // Time stops at the event's own 0.4 rather than at the end of the frame, which leaves Ping at
    // 0.41 still ahead for the resume.
    EXPECT_NEAR(w.animator->normalizedTime(), 0.4, 1e-6);
    w.animator->setSpeed(1.0f);
    w.seconds(0.1);
    EXPECT_EQ(l.calls, (std::vector<std::string>{"Freeze", "Ping"}));
}

TEST(AnimatorEvents, AMissingOperationIsLoggedOnce) {
    AnimatedWorld w(oneClip(R"({"time": 0.5, "operation": "Nobody"})"));
    w.entity->add<EventListener>();
    // Three loops reach the event three times, yet one error line is expected.
    w.seconds(3.0);
    int errors = 0;
    for (const auto& line : w.world.log.lines())
        if (line.level == engine::LogLevel::Error && line.text.find("'Nobody'") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

TEST(AnimatorEvents, BothStatesOfACrossFadeFireTheirEvents) {
    AnimatedWorld w(oneClip(R"({"time": 0.9, "operation": "Say", "string": "c"})", true, "",
                            R"({"from": "C", "to": "D", "hasExitTime": true, "exitTime": 0.8, "duration": 0.3})"));
    auto& l = w.entity->add<EventListener>();
    // The fade lasts from 0.8 to 1.1 s. C reaches its event at 0.9, and D, started at 0.8, reaches
    // its own 0.1 at about the same moment.
    w.seconds(1.2);
    EXPECT_EQ(l.calls, (std::vector<std::string>{"Say:c", "Say:d"}));
    EXPECT_EQ(w.animator->currentStateName(), "D");
}

}  // namespace
