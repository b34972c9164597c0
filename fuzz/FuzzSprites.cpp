// The UI sprite descriptions, assets/ui/sprites.json.
#include "FuzzInput.h"
#include "engine/ui/SpriteLibrary.h"

// Parses the fuzzer's bytes as sprite descriptions straight from memory, with no file written,
// accepting a result or an asset error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "sprites.json";
    fuzz::expectLoadOrAssetError(name, [&] { (void)engine::SpriteLibrary::parse(fuzz::text(data, size), name); });
    return 0;
}
