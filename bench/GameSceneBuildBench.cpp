#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/EngineModules.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "scenes/BuildList.h"
#include "store/GameConstants.h"

// What the main thread pays to build the game scene, as `--scene MainMenu` does: a runtime with
// every engine module, the scene and its first level, frame by frame until the level is built.
// The data files and the pitch's navigation mesh are read and baked once per process (at start-up
// the game does both on threads of their own), so every iteration after the first finds them.
namespace {

constexpr double kFrame = 1.0 / 60.0;

bool levelBuilt(engine::Runtime& rt) {
    for (const std::string& line : rt.trace().lines())
        if (line.find("\"event\":\"levelBuilt\"") != std::string::npos) return true;
    return false;
}

void BM_GameSceneBuild(benchmark::State& state) {
    engine::LogCapture quiet;
    int frames = 0;
    for (auto _ : state) {
        auto rt = std::make_unique<engine::Runtime>();
        rt->trace().keepInMemory(true);
        engine::installEngineModules(*rt);
        velmora::registerBuildList(*rt);
        rt->input().setScreenSize({540, 960});
        velmora::GameConstants::setLevelNumber(0);
        rt->loadScene("MainMenu");
        frames = 0;
        while (!levelBuilt(*rt) && frames < 10) {
            rt->frame(kFrame);
            ++frames;
        }
        if (!levelBuilt(*rt)) state.SkipWithError("the game scene built no level");
        benchmark::DoNotOptimize(rt.get());
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_GameSceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace
