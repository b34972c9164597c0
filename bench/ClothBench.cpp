#include <benchmark/benchmark.h>

#include "engine/cloth/Cloth.h"
#include "engine/cloth/ClothModule.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

namespace {

// One fixed step of a goal net of N × N vertices with a ball resting against it.
void BM_ClothStep(benchmark::State& state) {
    engine::Runtime runtime;
    auto& module = runtime.addModule<engine::ClothModule>();
    auto& net = runtime.create("net");
    net.add<engine::MeshRenderer>();
    auto& cloth = net.add<engine::Cloth>();
    cloth.columns = cloth.rows = static_cast<int>(state.range(0));
    cloth.size = {7.3f, 2.4f};
    auto& ball = runtime.create("ball");
    ball.transform().setPosition({0, 0, 0.05f});
    cloth.setCapsules({{&ball, 0.11f, 0.22f, engine::ClothCapsule::Axis::Y}});
    runtime.runFor(0.5, 0.02);
    for (auto _ : state) module.onFixedStep(runtime, 0.02);
}
BENCHMARK(BM_ClothStep)->Arg(12)->Arg(21)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
