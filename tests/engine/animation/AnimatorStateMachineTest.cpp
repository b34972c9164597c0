/*
 * Checks when an animator changes state and how its clock and root motion advance. Most tests
 * build two one-second states with a single transition from A to B, set parameters, step the world
 * and read the current state's name. Parameters and speed are set before the frame that should
 * notice them, since transitions are taken while the world steps. With clips one second long,
 * normalized time and seconds are the same number, which keeps the expected times easy to follow.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatorTestSupport.h"

using animation_test::AnimatedWorld;

namespace {

// Two one-second states; the transition's JSON is spliced in.
std::string twoStates(const std::string& parameters, const std::string& transition, bool loopA = false) {
    // No default state is named, so play starts in A, the first one. Clip a does not loop unless
    // asked to, while b does.
    return R"({"parameters": [)" + parameters + R"(],
      "clips": [{"name": "a", "length": 1, "loop": )" +
           (loopA ? "true" : "false") + R"(},
                {"name": "b", "length": 1, "loop": true}],
      "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}],
      "transitions": [)" +
           transition + "]}";
}

// A trigger is a flag and not a counter: setting it twice before a frame leaves one to consume,
// and the transition that uses it clears it.
TEST(AnimatorStateMachine, TriggerFiredTwiceIsConsumedByOneTransition) {
    AnimatedWorld w(R"({"parameters": [{"name": "celebrate", "type": "trigger"}],
      "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "cheer", "length": 0.5}],
      "states": [{"name": "Idle", "clip": "idle"}, {"name": "Cheer", "clip": "cheer"}],
      "transitions": [{"from": "any state", "to": "Cheer", "conditions": [{"parameter": "celebrate", "is": "trigger"}]},
                      {"from": "Cheer", "to": "Idle", "hasExitTime": true, "exitTime": 1}]})");
    w.animator->setTrigger("celebrate");
    w.animator->setTrigger("celebrate");
    w.world.frame();
    EXPECT_EQ(w.animator->currentStateName(), "Cheer");
    EXPECT_FALSE(w.animator->isTriggerSet("celebrate"));
    // Cheer's clip lasts 0.5 s, so 0.6 s takes it past its exit time of 1, the clip's end, and
    // back to Idle.
    w.seconds(0.6);
    EXPECT_EQ(w.animator->currentStateName(), "Idle");
    w.seconds(1.0);
    EXPECT_EQ(w.animator->currentStateName(), "Idle");  // the second setTrigger did not queue a second cheer

    w.animator->setTrigger("celebrate");
    // A trigger withdrawn before the next frame starts nothing.
    w.animator->resetTrigger("celebrate");
    w.world.frame();
    EXPECT_EQ(w.animator->currentStateName(), "Idle");
}

TEST(AnimatorStateMachine, ConditionsCompareParametersByKind) {
    struct Case {
        const char* type;
        const char* is;
        const char* value;  // JSON of the condition's value, empty when none
        float set;          // written with the setter of `type`
        bool moves;
    };
    // The comparisons are strict, so a value equal to the limit moves nothing: 0.5 is neither
    // greater nor less than 0.5, and -1 is not less than -1.
    const Case cases[] = {
        {"bool", "true", "", 1, true},           {"bool", "true", "", 0, false},
        {"bool", "false", "", 0, true},          {"bool", "false", "", 1, false},
        {"float", "greater", "0.5", 0.6f, true}, {"float", "greater", "0.5", 0.5f, false},
        {"float", "less", "0.5", 0.4f, true},    {"float", "less", "0.5", 0.5f, false},
        {"int", "equals", "2", 2, true},         {"int", "equals", "2", 3, false},
        {"int", "notEqual", "2", 3, true},       {"int", "notEqual", "2", 2, false},
        {"int", "greater", "2", 3, true},        {"int", "greater", "2", 2, false},
        {"int", "less", "-1", -2, true},         {"int", "less", "-1", -1, false},
    };
    for (const Case& c : cases) {
        // The value field is left out for the bool kinds, whose "is" already says what to compare
        // with.
        const std::string value = *c.value ? std::string(R"(, "value": )") + c.value : "";
        // Numbers start at 7, which would give the wrong result in rows such as equals 2 or less
        // 0.5 if the setter had no effect.
        AnimatedWorld w(twoStates(std::string(R"({"name": "p", "type": ")") + c.type + R"(", "default": )" +
                                      (std::string(c.type) == "bool" ? "false" : "7") + "}",
                                  std::string(R"({"from": "A", "to": "B", "conditions": [{"parameter": "p", "is": ")") +
                                      c.is + "\"" + value + "}]}"));
        const std::string t = c.type;
        if (t == "bool")
            w.animator->setBool("p", c.set != 0.0f);
        else if (t == "float")
            w.animator->setFloat("p", c.set);
        else
            w.animator->setInteger("p", static_cast<int>(c.set));
        // The transition has no duration, so one frame is enough for B to become the current
        // state.
        w.world.frame();
        EXPECT_EQ(w.animator->currentStateName(), c.moves ? "B" : "A") << c.type << " " << c.is << " " << c.set;
    }
}

TEST(AnimatorStateMachine, ParametersStartAtTheirDefaults) {
    AnimatedWorld w(
        twoStates(R"({"name": "f", "type": "float", "default": 2.5}, {"name": "i", "type": "int", "default": 4},
                                 {"name": "b", "type": "bool", "default": true})",
                  ""));
    EXPECT_FLOAT_EQ(w.animator->getFloat("f"), 2.5f);
    EXPECT_EQ(w.animator->getInteger("i"), 4);
    EXPECT_TRUE(w.animator->getBool("b"));
    // A missing or mistyped parameter reads as the zero value and warns once.
    EXPECT_FALSE(w.animator->getBool("f"));
    // Writing through the wrong type leaves the float at 2.5, and shares its one warning with the
    // read above.
    w.animator->setBool("f", true);
    EXPECT_FLOAT_EQ(w.animator->getFloat("f"), 2.5f);
    int warnings = 0;
    for (const auto& line : w.world.log.lines())
        if (line.text.find("bool parameter 'f'") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST(AnimatorStateMachine, ExitTimeWaitsForTheNormalizedTime) {
    // There are no conditions, so the exit time alone decides: A is still playing at 0.7 and has
    // passed 0.75 by 0.8.
    AnimatedWorld w(twoStates("", R"({"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.75})"));
    w.seconds(0.7);
    EXPECT_EQ(w.animator->currentStateName(), "A");
    w.seconds(0.1);
    EXPECT_EQ(w.animator->currentStateName(), "B");
}

TEST(AnimatorStateMachine, LoopingExitTimeIsCheckedOncePerLoop) {
    // The condition comes true just after the loop passed 0.5, so the state leaves at the next loop's 0.5.
    AnimatedWorld w(twoStates(R"({"name": "go", "type": "bool"})",
                              R"({"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.5,
                                  "conditions": [{"parameter": "go", "is": "true"}]})",
                              true));
    w.seconds(0.6);
    w.animator->setBool("go", true);
    // This ends at 1.4: the condition has been true since 0.6, but the loop's next 0.5 lies at
    // 1.5. The 0.15 s below reaches 1.55 and passes it.
    w.seconds(0.8);
    EXPECT_EQ(w.animator->currentStateName(), "A");
    w.seconds(0.15);
    EXPECT_EQ(w.animator->currentStateName(), "B");
}

TEST(AnimatorStateMachine, CrossFadeFinishesAfterItsDuration) {
    AnimatedWorld w(
        twoStates(R"({"name": "go", "type": "bool"})",
                  R"({"from": "A", "to": "B", "duration": 0.5, "conditions": [{"parameter": "go", "is": "true"}]})"));
    w.animator->setBool("go", true);
    // The fade starts in this frame. A stays the current state until the fade is over, and B is
    // reported as the next one meanwhile.
    w.world.frame();
    EXPECT_TRUE(w.animator->inTransition());
    EXPECT_EQ(w.animator->nextStateName(), "B");
    w.seconds(0.45);
    EXPECT_EQ(w.animator->currentStateName(), "A");
    w.seconds(0.1);
    EXPECT_FALSE(w.animator->inTransition());
    EXPECT_EQ(w.animator->currentStateName(), "B");
    // B's clock started with the fade, so after 0.45 + 0.1 s it stands at 0.55 and not at the 0.05
    // since it became current. The tolerance is a little more than one frame.
    EXPECT_NEAR(w.animator->normalizedTime(), 0.55, 0.02);  // the entered state played during the fade
}

TEST(AnimatorStateMachine, SpeedZeroHoldsTimeAndTransitions) {
    AnimatedWorld w(twoStates("", R"({"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.5})"));
    w.seconds(0.25);
    w.animator->setSpeed(0.0f);
    const double held = w.animator->normalizedTime();
    // Two seconds at normal speed would pass the exit time at 0.5 many times over in length; at
    // speed zero the clock must not move at all.
    w.seconds(2.0);
    EXPECT_DOUBLE_EQ(w.animator->normalizedTime(), held);
    EXPECT_EQ(w.animator->currentStateName(), "A");
    w.animator->setSpeed(1.0f);
    // From 0.25 this reaches 0.55, past the exit time.
    w.seconds(0.3);
    EXPECT_EQ(w.animator->currentStateName(), "B");
}

TEST(AnimatorStateMachine, PlayJumpsToAStateAndTimeScaleOfTheGameApplies) {
    AnimatedWorld w(twoStates("", ""));
    EXPECT_TRUE(w.animator->play("B", 0.25));
    EXPECT_EQ(w.animator->currentStateName(), "B");
    // An unknown state is refused with false and leaves play as it was; the 0.75 checked below
    // counts on B still standing at 0.25.
    EXPECT_FALSE(w.animator->play("Nope"));
    w.world.runtime.time().timeScale = 0.5;
    // At half time scale one second adds 0.5, so 0.25 becomes 0.75.
    w.seconds(1.0);
    EXPECT_NEAR(w.animator->normalizedTime(), 0.75, 0.01);
}

TEST(AnimatorStateMachine, RootMotionMovesTheEntityOnlyWhenOn) {
    // The velocity is in the entity's own space: 2 units a second along its forward z, which the
    // turn of 90 degrees makes the world's +x.
    AnimatedWorld w(R"({"clips": [{"name": "run", "length": 1, "loop": true, "rootMotion": {"velocity": [0, 0, 2]}}],
                        "states": [{"name": "Run", "clip": "run"}]})");
    w.entity->transform().setEulerAngles({0, 90, 0});  // facing +x
    w.seconds(1.0);
    EXPECT_NEAR(glm::length(w.entity->transform().position()), 0.0f, 1e-5f);
    w.animator->setApplyRootMotion(true);
    w.seconds(1.5);
    // 1.5 s at 2 units a second gives 3. The second played with root motion off is not made up
    // for, or x would be 5.
    EXPECT_NEAR(w.entity->transform().position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(w.entity->transform().position().z, 0.0f, 1e-3f);
}

// The curve covers one loop from 0 to 1, so movement over several loops has to be added up from
// its pieces instead of read from the curve at two points.
TEST(AnimatorStateMachine, DisplacementCurveAccumulatesAcrossLoops) {
    const auto c = engine::AnimatorGraphLoader::fromText(
        R"({"clips": [{"name": "step", "length": 1, "loop": true,
             "rootMotion": {"displacement": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, 1]}]}}],
            "states": [{"name": "S", "clip": "step"}]})",
        "t.json");
    const engine::AnimationClip& clip = c->clips()[0];
    // From 0.5 to 2.25 there is 0.5 left of the first loop, a whole second loop of 1 and 0.25 of
    // the third: 1.75. Reading just the two points within the loop would give 0.25 - 0.5, a step
    // backwards.
    EXPECT_NEAR(clip.rootDelta(0.5, 2.25, true).z, 1.75f, 1e-5f);
    // The last argument decides here, although the clip itself is marked as looping: the end is
    // held at 1, which leaves 1 - 0.5.
    EXPECT_NEAR(clip.rootDelta(0.5, 2.25, false).z, 0.5f, 1e-5f);  // a clip that does not loop stops at its end
}

}  // namespace
