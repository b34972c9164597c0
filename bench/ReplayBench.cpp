#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/replay/ReplayModule.h"
#include "engine/replay/ReplayTarget.h"
#include "levelrun/LevelRun.h"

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

// The parts a real level records: the busiest level built headless, its players' animated bones,
// the ball and the pickups, every object the replay marks. Between snapshots the level plays on
// (untimed) so the bones have moved, as they have in play.
struct RecordedLevel {
    engine::LogCapture quiet;
    velmora::LevelRun run{kBusiestLevel};
    std::vector<engine::Handle<engine::Entity>> targets;
    static constexpr int kBusiestLevel = 29;

    RecordedLevel() {
        run.runUntil(1.0);  // the level spawned and its players marked
        for (const auto& e : run.runtime().entities())
            if (e->get<engine::ReplayTarget>()) targets.emplace_back(e.get());
    }
};

void BM_ReplayRecordLevel(benchmark::State& state) {
    RecordedLevel level;
    engine::ReplayStore store;
    store.setTargets(level.targets);
    double t = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        level.run.runtime().frame(1.0 / 30.0);
        if (store.snapshotCount() >= 3000) store.setTargets(level.targets);  // 100 s at most
        state.ResumeTiming();
        store.record(t += 1.0 / 30.0);
    }
    state.counters["objects"] = static_cast<double>(level.targets.size());
}
BENCHMARK(BM_ReplayRecordLevel)->Unit(benchmark::kMicrosecond);

// The same snapshots as each object's own transform gives them, every one walking its parent
// chain, into one store grown as it goes: what recording cost before the pose cache and chunks.
void BM_ReplayRecordLevelUncached(benchmark::State& state) {
    RecordedLevel level;
    std::vector<engine::ReplayStore::ObjectState> states;
    for (auto _ : state) {
        state.PauseTiming();
        level.run.runtime().frame(1.0 / 30.0);
        if (states.size() >= 3000 * level.targets.size()) states = {};
        state.ResumeTiming();
        const std::size_t at = states.size();
        states.resize(at + level.targets.size());
        for (std::size_t i = 0; i < level.targets.size(); ++i)
            if (const engine::Entity* e = level.targets[i].get()) states[at + i] = engine::ReplayStore::capture(*e);
        benchmark::DoNotOptimize(states.data());
    }
    state.counters["objects"] = static_cast<double>(level.targets.size());
}
BENCHMARK(BM_ReplayRecordLevelUncached)->Unit(benchmark::kMicrosecond);

}  // namespace
