/*
 * Loads each player state machine on its first request and hands the same graph to every later
 * caller. A graph is shared only after it has passed the connection check.
 */
#include "scenes/level/PlayerAnimations.h"

#include <filesystem>

#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/animation/ConnectedGraph.h"
#include "game/data/GameAssets.h"

namespace velmora {

namespace {

// Keeps nothing itself: the callers' static variables make it run once for each file.
std::shared_ptr<const engine::AnimatorGraph> loadOnce(const char* file) {
    const std::filesystem::path path = GameAssets::defaultFolder() / "animation" / file;
    auto graph = engine::AnimatorGraphLoader::fromFile(path);
    engine::requireConnectedGraph(*graph, path.string());
    return graph;
}

}  // namespace

std::shared_ptr<const engine::AnimatorGraph> fieldPlayerAnimations() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const auto controller = loadOnce("fieldplayer.json");
    return controller;
}

std::shared_ptr<const engine::AnimatorGraph> goalkeeperAnimations() {
    static const auto controller = loadOnce("goalkeeper.json");
    return controller;
}

}  // namespace velmora
