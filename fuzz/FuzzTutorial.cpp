// The tutorial hints' look, assets/ui/tutorial.json.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

// Hands the fuzzer's bytes to the tutorial look loader as a file, accepting either a load or an
// asset error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "tutorial.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] { velmora::GameAssets::loadTutorialLook(path); });
    return 0;
}
