/*
 * Times two costs over one UI tree: laying it out with a hit-test, and stepping 500 tweens on its
 * items. Both benchmarks build the tree once, outside the timed loop, and call the layout or the
 * tween module directly, so no whole runtime frame is measured.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace {

// A screen-sized UI: 20 panels of 15 images each (300 elements), as a busy shop page has.
engine::Entity& buildUi(engine::Runtime& runtime) {
    engine::Entity& canvas = runtime.create("canvas");
    canvas.add<engine::Canvas>();
    for (int p = 0; p < 20; ++p) {
        engine::Entity& panel = runtime.create("panel", &canvas);
        panel.add<engine::RectTransform>().place({0.5f, 0.5f}, {0.0f, p * 10.0f}, {900, 900});
        for (int i = 0; i < 15; ++i) {
            engine::Entity& e = runtime.create("item", &panel);
            e.add<engine::RectTransform>().place({0.0f, 0.0f}, {i * 50.0f, i * 40.0f}, {120, 120});
            e.add<engine::Image>().sprite = "coin";
        }
    }
    return canvas;
}

// Layout of every element plus one hit-test: what each pointer press costs.
void BM_UiLayoutAndHit300(benchmark::State& state) {
    engine::Runtime runtime;
    buildUi(runtime);
    // The nodes are collected anew on each pass, so layout is timed along with the hit at the
    // centre of the 1080 by 2400 screen.
    for (auto _ : state) {
        auto nodes = engine::UiTree::collect(runtime, {1080, 2400});
        benchmark::DoNotOptimize(engine::UiTree::hit(nodes, {540, 1200}));
    }
}
BENCHMARK(BM_UiLayoutAndHit300)->Unit(benchmark::kMicrosecond);

// One tween step with 500 running tweens of mixed kinds.
void BM_TweenStep500(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Entity& canvas = buildUi(runtime);
    engine::TweenModule& module = engine::TweenModule::of(runtime);
    int n = 0;
    for (engine::Entity* panel : canvas.children())
        for (engine::Entity* e : panel->children()) {
            // Leaves only the inner loop. Sixteen panels give 240 items and the seventeenth gives
            // 10; later panels stop at their first item.
            if (n++ >= 250) break;
            // Two tweens per item make 500 from 250, and the huge duration keeps them running
            // throughout.
            engine::Tweens::anchorMoveX(*e->get<engine::RectTransform>(), 500.0f, 1e9).setLoops(-1);
            engine::Tweens::fade(*e->get<engine::Image>(), 0.0f, 1e9).setLoops(-1, engine::LoopMode::Yoyo);
        }
    for (auto _ : state) module.step(1.0 / 60.0, 1.0 / 60.0);
}
BENCHMARK(BM_TweenStep500)->Unit(benchmark::kMicrosecond);

}  // namespace
