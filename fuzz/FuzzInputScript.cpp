// A scripted input file (--input): taps and swipes at set times.
#include <cmath>

#include "FuzzInput.h"
#include "engine/platform/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "input.json";
    fuzz::expectLoadOrAssetError(name, [&] {
        const auto samples = engine::InputScript::parse(fuzz::text(data, size), name);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            fuzz::check(std::isfinite(samples[i].position.x) && std::isfinite(samples[i].position.y),
                        "a pointer position that is no number");
            // Equal times pass, so samples may share a moment. The first sample has no
            // predecessor, and the i == 0 test keeps the index from going below zero. A time that
            // is NaN fails beside any neighbour.
            fuzz::check(i == 0 || samples[i - 1].t <= samples[i].t, "samples out of time order");
        }
    });
    return 0;
}
