#include <gtest/gtest.h>

#include "engine/animation/AnimatorGraphLoader.h"

// A key or event at exactly the clip's end must load even when the length is not exact in float.
TEST(AnimatorGraphLoader, KeysAndEventsMaySitAtTheClipsEnd) {
    const char* text = R"({
      "parameters": [],
      "clips": [{"name": "kick", "length": 0.7, "events": [{"time": 0.7, "operation": "ShootEndEvent"}],
                 "bones": {"Hips": [{"time": 0.0, "rotation": [0, 0, 0]}, {"time": 0.7, "rotation": [10, 0, 0]}]}}],
      "states": [{"name": "Kick", "clip": "kick"}]
    })";
    EXPECT_NO_THROW(engine::AnimatorGraphLoader::fromText(text, "end.json"));
}
