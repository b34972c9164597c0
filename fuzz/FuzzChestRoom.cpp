// The chest room, the gift cards and the multiplier offer, assets/ui/chestroom.json.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "chestroom.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] { velmora::GameAssets::loadChestRoom(path); });
    return 0;
}
