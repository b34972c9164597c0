// The play tuning, assets/tuning.json: every value required and inside its range.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

// Loads the fuzzer's bytes as a tuning file, accepting an asset error, and checks the values of a
// load that succeeds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "tuning.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] {
        const velmora::Tuning t = velmora::GameAssets::loadTuning(path);
        // Reached once loadTuning has returned; a not-a-number value fails these comparisons too.
        fuzz::check(t.ball.mass > 0 && t.ball.radius > 0 && t.swipe.width > 0, "a ball or swipe of no size");
        fuzz::check(t.camera.fieldOfView >= 10 && t.camera.fieldOfView <= 150, "a field of view out of range");
    });
    return 0;
}
