#include "scenes/level/PlayerAnimations.h"

#include <filesystem>

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/platform/Log.h"
#include "game/data/GameAssets.h"

namespace velmora {

namespace {

std::shared_ptr<const engine::AnimatorController> loadOnce(const char* file) {
    const std::filesystem::path path = GameAssets::defaultFolder() / "animation" / file;
    if (!std::filesystem::exists(path)) {
        engine::Log::warning("No player animations at " + path.string());
        return nullptr;
    }
    return engine::AnimatorControllerLoader::fromFile(path);
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> fieldPlayerAnimations() {
    static const auto controller = loadOnce("fieldplayer.json");
    return controller;
}

std::shared_ptr<const engine::AnimatorController> goalkeeperAnimations() {
    static const auto controller = loadOnce("goalkeeper.json");
    return controller;
}

}  // namespace velmora
