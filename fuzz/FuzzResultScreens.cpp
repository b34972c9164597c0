// The level-complete and level-failed screens' items, assets/ui/resultscreens.json.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

// The loaded screens are discarded, so an input passes by loading or by an AssetError that names
// the full path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "resultscreens.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] { velmora::GameAssets::loadResultScreens(path); });
    return 0;
}
