#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/Runtime.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "scenes/BuildList.h"
#include "scenes/level/PitchGeometry.h"
#include "store/GameConstants.h"

// The whole game headless, as the executable runs it with --headless: every engine module, the game
// scene of the first level, a swipe from the kicker into the goal, and fixed 1/60 s frames through the
// goal and the result panel. What counts is how many simulated seconds one wall second buys.
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kRunSeconds = 9.0;  // the shot, the goal and the five seconds before the result panel
constexpr glm::ivec2 kScreen{1080, 1920};

// The one mate of the first level, who holds the ball at the start.
const glm::vec3 kKicker{-16.0f, 0.0f, -25.3f};

struct HeadlessGame {
    engine::LogCapture quiet;  // keeps the game's log lines out of the benchmark's output
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();

    HeadlessGame() {
        engine::Runtime& rt = *runtime;
        rt.trace().keepInMemory(true);
        engine::installEngineModules(rt);
        velmora::registerBuildList(rt);
        rt.input().setScreenSize(kScreen);
        velmora::GameConstants::setLevelNumber(0);
        rt.loadScene("MainMenu");
        for (int i = 0; i < 3; ++i) rt.frame(kFrame);  // until the camera stands behind the kicker
        swipeAtGoal();
    }

    void swipeAtGoal() {
        const engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        const glm::vec3 goal{velmora::pitch::kGoalLineX + 1.0f, 1.0f, velmora::pitch::kCentreZ};
        const std::vector<glm::vec2> points{
            glm::vec2(cam->worldToScreenPoint(kKicker + glm::vec3(0.3f, 0.0f, 0.0f), kScreen)),
            glm::vec2(cam->worldToScreenPoint(goal, kScreen))};
        runtime->input().setScript(engine::InputScript::expandSwipe(runtime->time().realTime + 0.1, points, 0.35));
    }

    bool scored() const {
        for (const auto& line : runtime->trace().lines())
            if (line.find("\"event\":\"Onpassed\"") != std::string::npos) return true;
        return false;
    }
};

void BM_GameHeadlessFirstLevel(benchmark::State& state) {
    double simulated = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<HeadlessGame>();
        state.ResumeTiming();
        game->runtime->runFor(kRunSeconds, kFrame);
        simulated += kRunSeconds;
        state.PauseTiming();
        // A run in which the shot never went in measures some other game than the one meant here.
        if (!game->scored()) {
            state.SkipWithError("the scripted shot did not score");
            break;
        }
        game.reset();
        state.ResumeTiming();
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.SetLabel("first level, scripted shot, 1/60 s frames");
}
BENCHMARK(BM_GameHeadlessFirstLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

#include "BusiestLevel.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"

namespace {

// The busiest level played to its end; with `withSpawn` the clock also runs while the runtime
// starts and the level is built, as a headless run of the executable pays it.
void playBusiestLevel(benchmark::State& state, bool withSpawn) {
    engine::LogCapture quiet;
    const int level = bench::busiestLevel();
    const auto swipes = velmora::LevelRun::fromFile(velmora::StoredSolutions::fileFor(level).string());
    const double seconds = swipes.back().t + 10.0;
    double simulated = 0.0;
    for (auto _ : state) {
        if (!withSpawn) state.PauseTiming();
        auto run = std::make_unique<velmora::LevelRun>(level);
        run->setSwipes(swipes);
        if (!withSpawn) state.ResumeTiming();
        run->runUntil(seconds);
        simulated += seconds;
        state.PauseTiming();
        if (!run->passed()) {
            state.SkipWithError("the stored input did not score");
            break;
        }
        run.reset();
        state.ResumeTiming();
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.SetLabel("level " + std::to_string(level + 1) + ", every player active, stored winning input" +
                   (withSpawn ? ", spawn included" : ""));
}

void BM_GameHeadlessBusiestLevel(benchmark::State& state) { playBusiestLevel(state, false); }
BENCHMARK(BM_GameHeadlessBusiestLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameHeadlessBusiestLevelWithSpawn(benchmark::State& state) { playBusiestLevel(state, true); }
BENCHMARK(BM_GameHeadlessBusiestLevelWithSpawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
