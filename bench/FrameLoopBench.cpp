#include <benchmark/benchmark.h>

#include "engine/EngineModules.h"
#include "engine/core/Runtime.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void onFrame() override {
        angle += 90.0f * static_cast<float>(runtime().time().delta);
        transform().setLocalEulerAngles({0.0f, angle, 0.0f});
    }
};

// One frame of the loop with 1,000 objects, each carrying a per-frame component.
void BM_FrameLoop1000(benchmark::State& state) {
    engine::Runtime runtime;
    for (int i = 0; i < 1000; ++i) runtime.create("spinner" + std::to_string(i)).add<Spinner>();
    runtime.frame(1.0 / 60.0);
    for (auto _ : state) runtime.frame(1.0 / 60.0);
    state.SetLabel("time per frame");
}
BENCHMARK(BM_FrameLoop1000)->Unit(benchmark::kMicrosecond);

// The same loop with every engine module installed and the frame report recording (Arg 1) or off
// (Arg 0): what --frame-report costs a frame, and that off it costs nothing.
void BM_FrameLoopModules1000(benchmark::State& state) {
    engine::Runtime runtime;
    engine::installEngineModules(runtime);
    for (int i = 0; i < 1000; ++i) runtime.create("spinner" + std::to_string(i)).add<Spinner>();
    if (state.range(0)) runtime.profileFrames([](const engine::Module&) { return engine::FramePhase::Other; });
    runtime.frame(1.0 / 60.0);
    for (auto _ : state) runtime.frame(1.0 / 60.0);
    state.SetLabel(state.range(0) ? "time per frame, report recording" : "time per frame, report off");
}
BENCHMARK(BM_FrameLoopModules1000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
