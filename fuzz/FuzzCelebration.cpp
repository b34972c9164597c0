// The celebration spots, assets/celebration.json.
#include "FuzzInput.h"
#include "game/players/CeleBrationData.h"

// A parse that returns must give a non-null result with at least kSpotsUsed positions; a shorter
// list has to be refused with an AssetError instead.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "celebration.json";
    fuzz::expectLoadOrAssetError(name, [&] {
        const auto spots = velmora::CeleBrationData::parse(fuzz::text(data, size), name);
        fuzz::check(spots && spots->celeBrationPositions.size() >= velmora::CeleBrationData::kSpotsUsed,
                    "fewer celebration spots than play uses");
    });
    return 0;
}
