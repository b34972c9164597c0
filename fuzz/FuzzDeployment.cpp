// The ad unit identifiers, assets/deployment.json.
#include "FuzzInput.h"
#include "services/ads/AdsIds.h"

// Puts the input in a scratch file and loads it, accepting success or an AssetError naming that
// path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "deployment.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] { AdsIds::load(path); });
    return 0;
}
