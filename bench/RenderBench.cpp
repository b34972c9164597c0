#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>

#include "BusiestLevel.h"

#include "engine/core/Runtime.h"
#include "engine/particle/ParticleModule.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/ui/UiOverlay.h"
#include "levelrun/LevelRun.h"
#include "levelrun/StoredSolutions.h"
#include "scenes/level/MatchPatterns.h"
#include "scenes/level/SportMeshes.h"

namespace {

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// An offscreen display of the benchmark's size (its two arguments); null, the run skipped, without one.
std::unique_ptr<engine::Display> openSized(benchmark::State& state) {
    auto display = engine::Display::openOffscreen({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    if (!display) state.SkipWithError("no offscreen GL context");
    return display;
}

engine::MeshRenderer& part(engine::Runtime& rt, engine::Entity* parent, std::shared_ptr<engine::Mesh> mesh,
                           glm::vec3 at, glm::vec4 color) {
    auto& e = rt.create("part", parent);
    e.transform().setLocalPosition(at);
    auto& r = e.add<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material.color = color;
    return r;
}

// A level's worth of scene: field, goal and net (re-uploaded every frame, as cloth does), 16
// players of six parts, the ball, a swipe line and a particle effect.
std::shared_ptr<engine::Mesh> buildMatch(engine::Runtime& rt) {
    velmora::registerMatchPatterns();
    auto& field = rt.create("Field");
    auto& turf = field.add<engine::MeshRenderer>();
    turf.mesh = engine::MeshBuilder::plane({100, 70});
    turf.material.pattern = "stripes";
    turf.material.patternScale = 5.0f;
    turf.castShadows = false;
    part(rt, &field, velmora::SportMeshes::fieldMarkings({100, 70}), {0, 0, 0}, glm::vec4(1)).castShadows = false;
    auto& goal = rt.create("Goal");
    goal.transform().setPosition({50, 0, 0});
    goal.transform().setEulerAngles({0, 90, 0});
    part(rt, &goal, velmora::SportMeshes::goalFrame(), {0, 0, 0}, glm::vec4(1));
    auto net = engine::MeshBuilder::grid({30, 10}, {7.4f, 2.5f});
    auto& netRenderer = part(rt, &goal, net, {0, 1.25f, 1.5f}, glm::vec4(1));
    netRenderer.material.pattern = "net";
    netRenderer.material.patternScale = 30.0f;
    netRenderer.material.doubleSided = true;

    auto torso = velmora::SportMeshes::torso(), head = velmora::SportMeshes::head();
    auto arm = velmora::SportMeshes::limb(0.6f, 0.05f), leg = velmora::SportMeshes::limb(0.85f, 0.07f);
    for (int i = 0; i < 16; ++i) {
        auto& player = rt.create("Player");
        player.transform().setPosition(
            {-40.0f + 5.0f * static_cast<float>(i), 0.0f, static_cast<float>(i % 5) * 6 - 12});
        const glm::vec4 kit = i % 2 ? glm::vec4(0.8f, 0.1f, 0.1f, 1) : glm::vec4(0.1f, 0.2f, 0.8f, 1);
        part(rt, &player, torso, {0, 1.2f, 0}, kit);
        part(rt, &player, head, {0, 1.68f, 0}, {0.9f, 0.75f, 0.6f, 1});
        part(rt, &player, arm, {-0.25f, 1.45f, 0}, kit);
        part(rt, &player, arm, {0.25f, 1.45f, 0}, kit);
        part(rt, &player, leg, {-0.1f, 0.88f, 0}, {0.1f, 0.1f, 0.1f, 1});
        part(rt, &player, leg, {0.1f, 0.88f, 0}, {0.1f, 0.1f, 0.1f, 1});
    }
    part(rt, nullptr, velmora::SportMeshes::ball(), {-30, 0.11f, 0}, glm::vec4(1)).material.pattern = "football";

    auto& line = rt.create("Swipe").add<engine::LineRenderer>();
    for (int i = 0; i < 30; ++i) line.positions.emplace_back(-35.0f + 0.2f * static_cast<float>(i), 1.5f, 0.0f);
    rt.addModule<engine::ParticleModule>();
    auto& fx = rt.create("Fx").add<engine::ParticleSystem>();
    fx.rate = 200.0f;
    fx.looping = true;
    fx.playOnStart = true;

    auto& cam = rt.create("Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({-45, 6, 0});
    cam.transform().lookAt({-25, 0, 0});
    cam.add<engine::Camera>();
    auto& sun = rt.create("Sun");
    sun.transform().setRotation(engine::Transform::lookRotation(glm::normalize(glm::vec3(0.4f, -1, 0.5f))));
    sun.add<engine::Light>();
    return net;
}

// One presented 1280×720 frame on the software rasteriser, read back so the time includes
// finishing the GPU work (the readback of 3.7 MB is part of it).
void BM_PresentMatchOffscreen(benchmark::State& state) {
    engine::Runtime rt;
    auto display = engine::Display::openOffscreen({1280, 720});
    if (!display) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    auto net = buildMatch(rt);
    rt.runFor(1.0);
    for (auto _ : state) {
        ++net->version;
        display->present(rt);
        benchmark::DoNotOptimize(display->readPixels());
    }
    state.SetLabel("frame + readback");
}
BENCHMARK(BM_PresentMatchOffscreen)->Unit(benchmark::kMillisecond);

// The game's own frame: the busiest level's aim view with its HUD drawn over it, presented
// offscreen at a size and finished (no readback: a window shows the frame without one). The same
// frame again and again: its shadow map and overlay are reused, as on a still screen (a played
// level is BM_PlayBusyLevelPresented).
void BM_PresentBusyLevel(benchmark::State& state) {
    engine::LogCapture quiet;
    auto display = openSized(state);
    if (!display) return;
    engine::UiOverlay ui([] { return engine::FontAtlas::forPixelSize(64.0f); });
    display->addOverlay(&ui);
    const int level = bench::busiestLevel();
    velmora::LevelRun run(level);
    run.runUntil(2.2);                // faded in, the first kicker waiting for a swipe
    display->present(run.runtime());  // shaders and buffers made outside the timing
    glFinish();
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        display->present(run.runtime());
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The rasteriser's threads do most of the work: on a shared machine their time is a steadier
    // figure than the wall clock, which waits whenever they do not all get a core.
    state.counters["cpu_ms_all_threads"] =
        (processCpuSeconds() - cpuBefore) * 1000.0 /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const auto& stats = static_cast<engine::OffscreenDisplay&>(*display).view().renderer().stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.SetLabel("level " + std::to_string(level + 1) + " aim view with its HUD");
}
BENCHMARK(BM_PresentBusyLevel)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// The busiest level played through its stored input with every frame presented offscreen and
// finished: how much of the frame's drawing the view skips as it goes (the shadow map while
// nothing that casts moves, the overlay while it shows the same thing) and what a frame costs.
void BM_PlayBusyLevelPresented(benchmark::State& state) {
    engine::LogCapture quiet;
    const int level = bench::busiestLevel();
    const auto swipes = velmora::LevelRun::fromFile(velmora::StoredSolutions::fileFor(level).string());
    const double seconds = swipes.back().t + 3.0;
    std::size_t frames = 0, shadowMaps = 0, overlays = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto display = openSized(state);
        if (!display) return;
        engine::UiOverlay ui([] { return engine::FontAtlas::forPixelSize(64.0f); });
        display->addOverlay(&ui);
        velmora::LevelRun run(level);
        run.setSwipes(swipes);
        run.runtime().app().setFramesShown(true);
        const auto& view = static_cast<engine::OffscreenDisplay&>(*display).view();
        const std::size_t overlaysBefore = view.overlay().layerRedraws();
        const double cpuBefore = processCpuSeconds();
        state.ResumeTiming();
        while (run.time() < seconds) {
            run.runUntil(run.time() + velmora::LevelRun::kFrame);
            display->present(run.runtime());
            glFinish();
            ++frames;
            shadowMaps += view.renderer().stats().shadowMapDrawn ? 1 : 0;
        }
        state.PauseTiming();
        cpu += processCpuSeconds() - cpuBefore;
        overlays += view.overlay().layerRedraws() - overlaysBefore;
        display->removeOverlay(&ui);
        state.ResumeTiming();
    }
    const auto perFrame = [&](double total) { return total / static_cast<double>(std::max<std::size_t>(frames, 1)); };
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["shadow_map_drawn"] = perFrame(static_cast<double>(shadowMaps));
    state.counters["overlay_drawn"] = perFrame(static_cast<double>(overlays));
    state.counters["cpu_ms_all_threads"] = perFrame(cpu * 1000.0);
    state.SetLabel("level " + std::to_string(level + 1) + ", fractions of frames drawn again");
}
BENCHMARK(BM_PlayBusyLevelPresented)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_BuildPlayerAndBallMeshes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmora::SportMeshes::torso());
        benchmark::DoNotOptimize(velmora::SportMeshes::limb(0.85f, 0.07f));
        benchmark::DoNotOptimize(velmora::SportMeshes::ball());
        benchmark::DoNotOptimize(velmora::SportMeshes::fieldMarkings({100, 70}));
    }
}
BENCHMARK(BM_BuildPlayerAndBallMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace
