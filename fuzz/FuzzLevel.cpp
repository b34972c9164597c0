// A level layout file: assets/levels/levelNN.json.
#include "FuzzInput.h"
#include "game/data/GameAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::file(data, size, "level.json");
    fuzz::expectLoadOrAssetError(path.string(), [&] {
        const velmora::LevelLayout level = velmora::GameAssets::loadLevel(path);
        // Signed, so that the carrier and marks indices, which may be negative, compare correctly.
        const int mates = static_cast<int>(level.mates.size());
        fuzz::check(mates > 0, "a level without mates");
        fuzz::check(level.carrier >= 0 && level.carrier < mates, "the carrier is not one of the mates");
        // Only marking defenders have their target checked. With three mates and carrier 1, marks
        // may be 0 or 2; 1 fails because the carrier is not a valid target, and 3 is past the end.
        for (const auto& d : level.defenders)
            if (d.kind == velmora::DefenderKind::Marking)
                fuzz::check(d.marks >= 0 && d.marks < mates && d.marks != level.carrier, "a defender marks no mate");
        for (const auto& h : level.hurdles)
            fuzz::check(h.size.x > 0 && h.size.y > 0 && h.size.z > 0, "a hurdle of no size");
    });
    return 0;
}
