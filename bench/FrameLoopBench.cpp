#include <benchmark/benchmark.h>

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

}  // namespace
