#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/SqliteSettingsStore.h"

namespace {

std::filesystem::path benchFile() {
    return std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid())) / "settings.db";
}

// One committed, synced write: what a button press that changes progress costs.
void BM_SqliteSettingsWrite(benchmark::State& state) {
    const auto file = benchFile();
    auto store = engine::SqliteSettingsStore::open(file);
    int i = 0;
    for (auto _ : state) store->setInt("coins", ++i);
    store.reset();
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_SqliteSettingsWrite)->Unit(benchmark::kMicrosecond);

// One read through the kept statement, among a few hundred keys.
void BM_SqliteSettingsRead(benchmark::State& state) {
    const auto file = benchFile();
    auto store = engine::SqliteSettingsStore::open(file);
    for (int k = 0; k < 300; ++k) store->setInt("kits" + std::to_string(k), k);
    const std::string key = "kits150";
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key));
    store.reset();
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_SqliteSettingsRead)->Unit(benchmark::kMicrosecond);

// Opening the store at start-up, integrity check included.
void BM_SqliteSettingsOpen(benchmark::State& state) {
    const auto file = benchFile();
    {
        auto store = engine::SqliteSettingsStore::open(file);
        for (int k = 0; k < 300; ++k) store->setInt("kits" + std::to_string(k), k);
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::SqliteSettingsStore::open(file));
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_SqliteSettingsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
