#include <benchmark/benchmark.h>

#include "engine/platform/Log.h"
#include "game/data/GameAssets.h"
#include "levelrun/StoredSolutions.h"

// Every level's stored winning input replayed headless, one after another: the wall time the
// stored-solution tests cost on one core.
namespace {

void BM_ReplayAllStoredSolutions(benchmark::State& state) {
    engine::LogCapture quiet;
    const int levels = static_cast<int>(
        velmora::GameAssets::loadLevelList(velmora::GameAssets::defaultFolder() / "levels" / "levels.json").size());
    int won = 0;
    for (auto _ : state) {
        won = 0;
        for (int level = 0; level < levels; ++level) won += velmora::StoredSolutions::wins(level) ? 1 : 0;
    }
    state.counters["levels"] = levels;
    state.counters["won"] = won;
}

BENCHMARK(BM_ReplayAllStoredSolutions)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
