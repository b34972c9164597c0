// The shop's items, assets/ui/shop.json.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

// Hands the fuzzer's bytes to the shop catalog loader as a file, accepting either a load or an
// asset error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "shop.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] { velmora::GameAssets::loadShopCatalog(path); });
    return 0;
}
