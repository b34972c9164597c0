/*
 * Parses controller JSON from text and checks both results of loading: a graph with its names
 * resolved to indexes, or an AssetError. The first test reads one valid controller back through
 * its states, clips and transitions. The second feeds a table of broken controllers to the same
 * call and compares the file, field path and reason carried by the exception, so those paths and
 * phrases are part of what the loader promises.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatorGraphLoader.h"

namespace {

using engine::AnimatorGraphLoader;

// The input is out of order on purpose: the events are listed with 0.6 before 0.2, and the default
// state is the second one, so neither list order nor index 0 gives the expected answers.
TEST(AnimatorGraphLoader, ReadsStatesClipsEventsAndTransitions) {
    const auto c = AnimatorGraphLoader::fromText(R"({
      "parameters": [{"name": "kick", "type": "bool"}, {"name": "turn", "type": "int", "default": 1}],
      "clips": [{"name": "idle", "length": 2, "loop": true},
                {"name": "shot", "length": 0.8, "events": [{"time": 0.6, "operation": "B"}, {"time": 0.2, "operation": "A", "int": 4}]}],
      "states": [{"name": "Idle", "clip": "idle"}, {"name": "Shot", "clip": "shot", "speed": 1.5}],
      "defaultState": "Shot",
      "transitions": [{"from": "Idle", "to": "Shot", "duration": 0.1, "conditions": [{"parameter": "kick", "is": "true"}]},
                      {"from": "any state", "to": "Idle", "conditions": [{"parameter": "turn", "is": "equals", "value": 0}]}]
    })",
                                                 "player.json");
    ASSERT_EQ(c->states().size(), 2u);
    // The name "Shot" has become its index in the state list.
    EXPECT_EQ(c->defaultState(), 1);
    EXPECT_TRUE(c->states()[0].loop);  // from the clip
    // The clip "shot" has no loop field, so a missing one reads as false.
    EXPECT_FALSE(c->states()[1].loop);
    EXPECT_FLOAT_EQ(c->states()[1].speed, 1.5f);
    const auto& events = c->clips()[1].events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].operation, "A");  // sorted by time
    // std::get throws if the argument holds another type, so this checks that "int" was stored as
    // an int as well as its value.
    EXPECT_EQ(std::get<int>(events[0].argument.value), 4);
    // Only Shot can leave by the any-state rule: it never leads back into its own target, Idle.
    EXPECT_EQ(c->transitionsFrom(0).size(), 1u);
    EXPECT_EQ(c->transitionsFrom(1).size(), 1u);
}

TEST(AnimatorGraphLoader, ErrorsNameTheFileTheFieldAndTheReason) {
    const std::string clips = R"("clips": [{"name": "c", "length": 1}])";
    const std::string states = R"("states": [{"name": "S", "clip": "c"}])";
    // The field is the full path with zero-based indexes and must match exactly; the reason needs
    // to be just a part of the message, so its wording may grow around it.
    struct Case {
        std::string json;
        std::string field;
        std::string reason;
    };
    // Each row breaks one rule and keeps the rest valid, so that no other error can be met first.
    // Bone keys at 0.5 then 0.2 are refused at the second key, unlike events, which are sorted. An
    // event at time 2 lies past its clip's length of 1.
    const Case cases[] = {
        {"{" + states + "}", "clips", "missing"},
        {R"({"clips": [{"name": "c", "length": 0}], )" + states + "}", "clips[0].length", "between"},
        {"{" + clips + R"(, "states": [{"name": "S", "clip": "x"}]})", "states[0].clip", "no clip named \"x\""},
        {"{" + clips + R"(, "states": [{"name": "S"}]})", "states[0]", "either"},
        {"{" + clips + ", " + states + R"(, "transitions": [{"from": "S", "to": "T"}]})", "transitions[0].to",
         "no state named \"T\""},
        {R"({"parameters": [{"name": "k", "type": "bool"}], )" + clips + ", " + states +
             R"(, "transitions": [{"from": "S", "to": "S", "conditions": [{"parameter": "k", "is": "greater", "value": 1}]}]})",
         "transitions[0].conditions[0].is", "does not apply"},
        {R"({"parameters": [{"name": "f", "type": "float"}], )" + clips + ", " + states +
             R"(, "transitions": [{"from": "S", "to": "S", "conditions": [{"parameter": "f", "is": "less"}]}]})",
         "transitions[0].conditions[0].value", "missing"},
        {R"({"parameters": [{"name": "k", "type": "vector"}], )" + clips + ", " + states + "}", "parameters[0].type",
         "not one of"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 2, "operation": "Op"}]}], )" + states + "}",
         "clips[0].events[0].time", "between"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 0, "operation": "Op", "int": 1, "string": "s"}]}], )" +
             states + "}",
         "clips[0].events[0]", "not both"},
        {R"({"clips": [{"name": "c", "length": 1, "bones": {"arm": [{"time": 0.5, "rotation": [0, 0, 0]},
                                                                    {"time": 0.2, "rotation": [0, 0, 0]}]}}], )" +
             states + "}",
         "clips[0].bones.arm[1].time", "must not decrease"},
        {R"({"parameters": [{"name": "i", "type": "int"}], )" + clips +
             R"(, "states": [{"name": "S", "blend": {"type": "1d", "parameter": "i", "motions": [{"clip": "c", "threshold": 0}]}}]})",
         "states[0].blend.parameter", "float parameter"},
    };
    for (const Case& c : cases) {
        try {
            // The name passed here is what file() must give back. Reaching the next line means the
            // text was accepted; that is recorded as a failure and the loop goes on to the other
            // rows.
            AnimatorGraphLoader::fromText(c.json, "bad.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
