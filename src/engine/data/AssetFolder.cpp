#include "engine/data/AssetFolder.h"

#include <system_error>

namespace engine {

namespace {

// Levels are what every run needs first, so a folder without them is not a usable asset folder.
bool looksLikeAssets(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder / "levels", ec);
}

std::filesystem::path runningExecutable() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

}  // namespace

std::filesystem::path assetFolderFor(const std::filesystem::path& executable, const std::filesystem::path& fallback) {
    if (!executable.empty()) {
        auto beside = executable.parent_path() / "assets";
        if (looksLikeAssets(beside)) return beside;
    }
    return fallback;
}

const std::filesystem::path& assetFolder() {
    static const std::filesystem::path folder = assetFolderFor(runningExecutable(), VELMORA_ASSETS_DIR);
    return folder;
}

}  // namespace engine
