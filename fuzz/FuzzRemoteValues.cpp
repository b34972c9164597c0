// Served remote values (assets/remote-values.json, or the file an SDK profile names): every value
// must read back as text, and as a number or a boolean only where its text says so.
#include "FuzzInput.h"
#include "sdk/remoteconfig/RemoteConfigValuesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "remote-values.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] { sdk::RemoteConfigValuesFile::load(path); });
    return 0;
}
