// The five environment looks, assets/environments.json.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "environments.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] {
        const auto looks = velmora::GameAssets::loadEnvironments(path);
        // Four looks that load abort the run, while six pass: a short list must be refused by the
        // loader itself.
        fuzz::check(looks.size() >= 5, "fewer than five environments");
    });
    return 0;
}
