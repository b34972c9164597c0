/*
 * Keeps baked tiles in a process-wide store, keyed by the raw bytes of their input, and builds a
 * fresh mesh from a tile for each request. Lookup, bake and insertion run under one lock.
 */
#include "engine/navigation/NavMeshCache.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/navigation/NavMeshBaker.h"

namespace engine {

namespace {

template <typename T>
void append(std::string& key, const std::vector<T>& items) {
    // The leading count marks where one list ends, so the same bytes split differently between
    // lists give different keys.
    const std::size_t count = items.size();
    key.append(reinterpret_cast<const char*>(&count), sizeof count);
    if (count) key.append(reinterpret_cast<const char*>(items.data()), count * sizeof(T));
}

// The input's exact bytes: equal keys bake equal tiles.
std::string keyOf(const NavBuildInput& in) {
    std::string key;
    append(key, in.vertices);
    append(key, in.indices);
    append(key, in.obstacles);
    key.append(reinterpret_cast<const char*>(&in.settings), sizeof in.settings);
    return key;
}

struct Store {
    std::mutex lock;
    // Order is by insertion; a hit does not move a tile to the back.
    std::deque<std::pair<std::string, std::vector<unsigned char>>> tiles;  // oldest first
    std::size_t bakes = 0;
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

dtNavMesh* NavMeshCache::mesh(const NavBuildInput& input, std::string& error) {
    const std::string key = keyOf(input);
    Store& s = store();
    // Held through the bake, so two threads asking for the same input bake it once, while requests
    // for other inputs wait.
    std::lock_guard<std::mutex> hold(s.lock);
    for (const auto& [k, tile] : s.tiles)
        if (k == key) return NavMeshBaker::meshFrom(tile, error);
    std::vector<unsigned char> tile = NavMeshBaker::bakeTile(input, error);
    // Failed bakes count too, and since they are not stored, asking again runs them again.
    ++s.bakes;
    if (tile.empty()) return nullptr;
    // With 16 tiles held, a new one pushes out the oldest.
    if (s.tiles.size() >= kPitches) s.tiles.pop_front();
    s.tiles.emplace_back(key, std::move(tile));
    return NavMeshBaker::meshFrom(s.tiles.back().second, error);
}

std::size_t NavMeshCache::bakes() {
    std::lock_guard<std::mutex> hold(store().lock);
    return store().bakes;
}

}  // namespace engine
