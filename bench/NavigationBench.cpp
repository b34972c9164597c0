#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationModule.h"

namespace {

constexpr int kAgents = 24;
constexpr float kStep = 1.0f / 60.0f;

// A level-sized pitch: x from -105 to 5, z from -60 to 10.
engine::NavBuildInput level() { return engine::NavBuildInput::rectangle({-105.0f, -60.0f}, {5.0f, 10.0f}); }

glm::vec3 startOf(int i) { return {-90.0f + 3.5f * static_cast<float>(i), 0.0f, -25.0f + static_cast<float>(i % 5)}; }

// Each agent chases its own point, which sweeps the pitch faster than the agents run, so every
// update replans toward a moved destination the way field players chase a rolling ball.
glm::vec3 chasedPoint(int i, float t) {
    const float phase = 0.7f * static_cast<float>(i);
    return {-50.0f + 45.0f * std::sin(0.35f * t + phase), 0.0f, -25.0f + 30.0f * std::sin(0.5f * t + 2.0f * phase)};
}

// The voxel pipeline itself, as the first load of a pitch pays it.
void BM_NavigationBakeLevel(benchmark::State& state) {
    std::string error;
    for (auto _ : state) dtFreeNavMesh(engine::NavMeshBaker::bake(level(), error));
    state.SetLabel("110 x 70 plane, cell 0.3");
}
BENCHMARK(BM_NavigationBakeLevel)->Unit(benchmark::kMillisecond);

// What every later load of the same pitch pays: a mesh on the tile baked before, and a new crowd.
void BM_NavigationBakeLevelAgain(benchmark::State& state) {
    engine::Runtime runtime;
    auto& nav = runtime.addModule<engine::NavigationModule>();
    nav.bake(level());
    for (auto _ : state) benchmark::DoNotOptimize(nav.bake(level()));
}
BENCHMARK(BM_NavigationBakeLevelAgain)->Unit(benchmark::kMillisecond);

// Destinations set on the components, then one step of the module (parameters, crowd, write-back).
void BM_NavigationEngineStep24(benchmark::State& state) {
    engine::Runtime runtime;
    auto& nav = runtime.addModule<engine::NavigationModule>();
    nav.bake(level());
    std::vector<engine::NavAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        engine::Entity& e = runtime.create("agent" + std::to_string(i));
        e.transform().setPosition(startOf(i));
        auto& a = e.add<engine::NavAgent>();
        a.setSpeed(6.0f);
        a.setStoppingDistance(0.2f);
        agents.push_back(&a);
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += kStep;
        for (int i = 0; i < kAgents; ++i) agents[static_cast<std::size_t>(i)]->setDestination(chasedPoint(i, t));
        nav.onFrame(runtime, kStep);
    }
    state.SetLabel("time per crowd update, 24 agents, engine layer");
}
BENCHMARK(BM_NavigationEngineStep24)->Unit(benchmark::kMicrosecond);

// The same work straight on Detour: nearest-polygon snap, move request, crowd update.
void BM_NavigationRawCrowdStep24(benchmark::State& state) {
    engine::Runtime runtime;
    auto& nav = runtime.addModule<engine::NavigationModule>();
    nav.bake(level());
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(kAgents, 2.0f, nav.rawMesh());
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(nav.rawMesh(), 2048);
    dtQueryFilter filter;
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    dtCrowdAgentParams params{};
    params.radius = 0.5f;
    params.height = 2.0f;
    params.maxAcceleration = 8.0f;
    params.maxSpeed = 6.0f;
    params.collisionQueryRange = 6.0f;
    params.pathOptimizationRange = 15.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    for (int i = 0; i < kAgents; ++i) {
        const glm::vec3 p = startOf(i) + glm::vec3(0, 0.2f, 0);
        crowd->addAgent(&p.x, &params);
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += kStep;
        for (int i = 0; i < kAgents; ++i) {
            const glm::vec3 target = chasedPoint(i, t) + glm::vec3(0, 0.2f, 0);
            dtPolyRef ref = 0;
            float snapped[3];
            query->findNearestPoly(&target.x, extents, &filter, &ref, snapped);
            if (ref) crowd->requestMoveTarget(i, ref, snapped);
        }
        crowd->update(kStep, nullptr);
    }
    dtFreeNavMeshQuery(query);
    dtFreeCrowd(crowd);
    state.SetLabel("time per crowd update, 24 agents, raw dtCrowd");
}
BENCHMARK(BM_NavigationRawCrowdStep24)->Unit(benchmark::kMicrosecond);

}  // namespace
