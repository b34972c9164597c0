// The main-menu overlay's pictures, strip slots and key icons, assets/ui/main_menu.json.
#include "FuzzInput.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/data/GameAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "main_menu.json");
    fuzz::expectLoadOrAssetError(path.string(),
                                 [&] { velmora::GameAssets::loadMainMenu(path, engine::SpriteLibrary::shared()); });
    return 0;
}
