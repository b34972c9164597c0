// The celebration emojis, assets/ui/emojis.json.
#include "FuzzInput.h"
#include "game/effects/EmojiesSO.h"

// Parsing works on text alone, and an accepted file must hold at least kFaces sprites; extra ones
// pass, a null result does not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "emojis.json";
    fuzz::expectLoadOrAssetError(name, [&] {
        const auto emojis = velmora::EmojiesSO::parse(fuzz::text(data, size), name);
        fuzz::check(emojis && emojis->sprites.size() >= velmora::EmojiesSO::kFaces, "fewer pictures than faces");
    });
    return 0;
}
