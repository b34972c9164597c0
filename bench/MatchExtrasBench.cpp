#include <benchmark/benchmark.h>

#include "engine/EngineModules.h"
#include "engine/cloth/Cloth.h"
#include "engine/cloth/ClothModule.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ball/BallController.h"
#include "game/feedback/SoundBank.h"
#include "scenes/level/GoalNetFactory.h"
#include "scenes/level/LevelContext.h"

namespace {

// One fixed step of the level's goal net with the ball resting in it and a goal push on.
void BM_GoalNetStep(benchmark::State& state) {
    engine::Runtime runtime;
    engine::installEngineModules(runtime);
    runtime.app().overrideSystemMemoryMB(4096);
    runtime.app().setFramesShown(true);  // headless, the net is never stepped
    engine::Entity& root = runtime.create("Level");
    engine::Entity& ball = runtime.create("Ball");
    ball.transform().setPosition({1.75f, 0.5f, -25.3f});
    auto& capsule = ball.add<engine::CapsuleCollider>(0.11f, 0.22f);
    {
        engine::ActivationBatch batch(runtime);
        velmora::buildGoalNet(runtime, root, velmora::LevelContext{});
    }
    runtime.runFor(0.1, 0.02);
    velmora::BallController::getcollider.raise(&capsule);
    velmora::BallController::Onpassed.raise();
    auto& module = *runtime.module<engine::ClothModule>();
    runtime.runFor(0.1, 0.02);
    for (auto _ : state) module.onFixedStep(runtime, 0.02);
}
BENCHMARK(BM_GoalNetStep)->Unit(benchmark::kMicrosecond);

// Every clip the game scene takes at each level load, once the process has made them.
void BM_SoundBankLevelLoad(benchmark::State& state) {
    const char* names[] = {"click", "coin",  "kick",      "fail",      "goal",
                           "cheer", "groan", "reception", "groundHit", "ambience"};
    for (const char* n : names) velmora::SoundBank::clip(n);
    for (auto _ : state)
        for (const char* n : names) benchmark::DoNotOptimize(velmora::SoundBank::clip(n));
}
BENCHMARK(BM_SoundBankLevelLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
