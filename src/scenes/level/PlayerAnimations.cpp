#include "scenes/level/PlayerAnimations.h"

#include <filesystem>

#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/platform/Log.h"
#include "game/data/GameAssets.h"

namespace velmora {

namespace {

std::shared_ptr<const engine::AnimatorGraph> loadOnce(const char* file) {
    const std::filesystem::path path = GameAssets::defaultFolder() / "animation" / file;
    if (!std::filesystem::exists(path)) {
        engine::Log::warning("No player animations at " + path.string());
        return nullptr;
    }
    return engine::AnimatorGraphLoader::fromFile(path);
}

}  // namespace

std::shared_ptr<const engine::AnimatorGraph> fieldPlayerAnimations() {
    static const auto controller = loadOnce("fieldplayer.json");
    return controller;
}

std::shared_ptr<const engine::AnimatorGraph> goalkeeperAnimations() {
    static const auto controller = loadOnce("goalkeeper.json");
    return controller;
}

}  // namespace velmora
