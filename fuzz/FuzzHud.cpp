// The in-level HUD's praise, banners and sprites, assets/ui/hud.json.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "hud.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] { velmora::GameAssets::loadGamePlayHud(path); });
    return 0;
}
