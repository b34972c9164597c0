#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/replay/ReplayModule.h"
#include "engine/replay/ReplayTarget.h"

namespace {

// Recording and playing back 24 marked objects (players, ball, cameras) at 30 snapshots a second.
void BM_ReplayRecordFrame(benchmark::State& state) {
    engine::Runtime runtime;
    auto& recorder = runtime.addModule<engine::ReplayModule>(runtime);
    for (int i = 0; i < 24; ++i) runtime.create("object" + std::to_string(i)).add<engine::ReplayTarget>();
    recorder.beginRecording();
    int frames = 0;
    for (auto _ : state) {
        runtime.frame(1.0 / 30.0);                            // one snapshot per frame
        if (++frames % 3000 == 0) recorder.beginRecording();  // keep the store at 100 s at most
    }
    state.counters["bytesPerSnapshot"] = static_cast<double>(recorder.store().bytesPerSnapshot());
}
BENCHMARK(BM_ReplayRecordFrame)->Unit(benchmark::kMicrosecond);

void BM_ReplayPlaybackFrame(benchmark::State& state) {
    engine::Runtime runtime;
    auto& recorder = runtime.addModule<engine::ReplayModule>(runtime);
    for (int i = 0; i < 24; ++i) runtime.create("object" + std::to_string(i)).add<engine::ReplayTarget>();
    recorder.beginRecording();
    for (int f = 0; f < 30 * 20; ++f) runtime.frame(1.0 / 30.0);  // 20 s recorded
    recorder.disposeRecording();
    recorder.startPlayback(true);
    for (auto _ : state) runtime.frame(1.0 / 60.0);
}
BENCHMARK(BM_ReplayPlaybackFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
