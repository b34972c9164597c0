#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/cloth/Cloth.h"
#include "engine/cloth/ClothModule.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

namespace {

// One fixed step of a goal net of N × N vertices that is awake: a ball resting against it and a
// push that turns every half second, the way a goal keeps the net swinging. A net left to settle
// sleeps and its step costs nothing, which is not what a goal pays.
void BM_ClothStep(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.app().setFramesShown(true);  // headless, the net is never stepped
    auto& module = runtime.addModule<engine::ClothModule>();
    auto& net = runtime.create("net");
    net.add<engine::MeshRenderer>();
    auto& cloth = net.add<engine::Cloth>();
    cloth.columns = cloth.rows = static_cast<int>(state.range(0));
    cloth.size = {7.3f, 2.4f};
    cloth.sleepsOutOfReach = true;
    auto& ball = runtime.create("ball");
    ball.transform().setPosition({0, 0, 0.05f});
    cloth.setCapsules({{&ball, 0.11f, 0.22f, engine::ClothCapsule::Axis::Y}});
    runtime.runFor(0.5, 0.02);
    const auto* mesh = net.get<engine::MeshRenderer>()->mesh.get();
    const auto before = mesh->version;
    int steps = 0;
    for (auto _ : state) {
        cloth.externalAcceleration = {0.0f, 0.0f, (steps++ / 25) % 2 ? -10.0f : 10.0f};
        module.onFixedStep(runtime, 0.02);
    }
    // Every timed step must have moved the net.
    if (mesh->version - before != static_cast<std::uint64_t>(steps)) state.SkipWithError("the net slept");
}
BENCHMARK(BM_ClothStep)->Arg(12)->Arg(21)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
