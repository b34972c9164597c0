#include "engine/animation/ConnectedGraph.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/data/AssetError.h"

namespace {

using engine::AnimatorGraphLoader;

// Play moves the players only through parameters: a state nothing leads to, or a parameter
// nothing reads, is a graph that waits forever for what it was asked to do.
TEST(ConnectedGraph, UnreachableStatesAndUnreadParametersAreNamed) {
    const std::string head = R"({"parameters": [{"name": "kick", "type": "bool"}, {"name": "speed", "type": "float"}],
      "clips": [{"name": "c", "length": 1}],
      "states": [{"name": "Idle", "blend": {"type": "1d", "parameter": "speed", "motions": [{"clip": "c", "threshold": 0}]}},
                 {"name": "Shot", "clip": "c"}],
      "transitions": )";
    struct Case {
        std::string transitions;
        std::string field;  // empty: the graph plays
    };
    const Case cases[] = {
        {"[]", "states[1].name"},
        {R"([{"from": "Idle", "to": "Shot"}])", "parameters[0].name"},
        {R"([{"from": "any state", "to": "Shot", "conditions": [{"parameter": "kick", "is": "true"}]}])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transitions);
        const auto graph = AnimatorGraphLoader::fromText(head + c.transitions + "}", "player.json");
        try {
            engine::requireConnectedGraph(*graph, "player.json");
            EXPECT_EQ(c.field, "");
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.file(), "player.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

}  // namespace
