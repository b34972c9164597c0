#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "game/feedback/SoundSynth.h"

namespace {

// Rendering every synthesised sound once, as a level's audio set-up does.
void BM_SynthesiseAllSounds(benchmark::State& state) {
    velmora::SoundSynth synth;
    for (auto _ : state)
        for (const auto& name : velmora::SoundSynth::names()) benchmark::DoNotOptimize(synth.make(name));
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
