/*
 * Measures what one runtime frame costs while 22 rigs play a blended, looping state. The
 * controller is written as JSON text and parsed once, and every player's Animator is given the
 * same shared graph. The bones are plain entities below each root, carrying the names that the
 * clips use as keys. One frame runs before the timed loop, so first-frame work stays out of the
 * result.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/core/Runtime.h"

namespace {

// A player-like rig: 12 bones, a 2D blend of three clips and a clip event per loop.
std::shared_ptr<const engine::AnimatorGraph> rigController() {
    std::string bones;
    for (int b = 0; b < 12; ++b) {
        // The comma goes before each entry but the first, since JSON allows none after the last.
        bones +=
            (b ? "," : "") + std::string("\"bone") + std::to_string(b) +
            R"(": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 0.5, "rotation": [20, 10, 0]}, {"time": 1, "rotation": [0, 0, 0]}])";
    }
    // The three clips differ in name alone; their keys are the same.
    auto clip = [&](const std::string& name) {
        return R"({"name": ")" + name + R"(", "length": 1, "loop": true, "bones": {)" + bones + "}}";
    };
    return engine::AnimatorGraphLoader::fromText(
        R"({"parameters": [{"name": "vx", "type": "float", "default": 0.3}, {"name": "vy", "type": "float", "default": 0.2}],
            "clips": [)" +
            clip("a") + "," + clip("b") + "," + clip("c") + R"(],
            "states": [{"name": "Move", "blend": {"type": "2d", "x": "vx", "y": "vy",
                        "motions": [{"clip": "a", "at": [0, 0]}, {"clip": "b", "at": [1, 0]}, {"clip": "c", "at": [0, 1]}]}}]})",
        "bench.json");
}

// One frame of 22 animated players (two teams and the keepers), poses written onto their bones.
void BM_AnimateTwentyTwoRigs(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.addModule<engine::AnimationModule>();
    const auto controller = rigController();
    for (int p = 0; p < 22; ++p) {
        engine::Entity& root = runtime.create("player" + std::to_string(p));
        engine::Entity* parent = &root;
        // Every third bone hangs on the root again, giving four chains of three: 0-1-2, 3-4-5,
        // 6-7-8 and 9-10-11.
        for (int b = 0; b < 12; ++b) parent = &runtime.create("bone" + std::to_string(b), b % 3 == 0 ? &root : parent);
        root.add<engine::Animator>(controller);
    }
    runtime.frame(1.0 / 60.0);
    for (auto _ : state) runtime.frame(1.0 / 60.0);
    state.SetLabel("time per frame");
}
BENCHMARK(BM_AnimateTwentyTwoRigs)->Unit(benchmark::kMicrosecond);

}  // namespace
