// The settings panel's links, assets/ui/settings.json.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

// Hands the fuzzer's bytes to the settings links loader as a file, accepting either a load or an
// asset error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "settings.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] { velmora::GameAssets::loadSettingsLinks(path); });
    return 0;
}
