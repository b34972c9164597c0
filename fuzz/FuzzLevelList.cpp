// The ordered level list, assets/levels/levels.json, next to one shipped level it may name.
#include <filesystem>

#include "FuzzInput.h"
#include "game/data/GameAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool levelBeside = [] {
        std::filesystem::copy_file(velmora::GameAssets::defaultFolder() / "levels" / "level01.json",
                                   fuzz::scratchFolder() / "level01.json",
                                   std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)levelBeside;
    const auto path = fuzz::file(data, size, "levels.json");
    try {
        const auto levels = velmora::GameAssets::loadLevelList(path);
        fuzz::check(!levels.empty(), "an empty level list");
    } catch (const engine::AssetError& e) {
        // A bad entry is reported by the level file it names, so any file in the folder may be the one.
        fuzz::check(!e.file().empty() && !e.reason().empty(), "an error naming no file or no reason");
    }
    return 0;
}
