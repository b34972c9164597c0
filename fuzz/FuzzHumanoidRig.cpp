// The players' skeleton and body shapes, assets/animation/humanoid.json.
#include "FuzzInput.h"
#include "engine/animation/HumanoidRig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "humanoid.json";
    fuzz::expectLoadOrAssetError(name, [&] {
        const engine::HumanoidRig rig = engine::HumanoidRig::fromText(fuzz::text(data, size), name);
        const auto& bones = rig.bones();
        // Parents must come before their children, with -1 for none, so bone 0 can only have -1
        // and bone 3 can have -1 to 2.
        for (std::size_t i = 0; i < bones.size(); ++i)
            fuzz::check(bones[i].parent >= -1 && bones[i].parent < static_cast<int>(i), "a bone whose parent is later");
        // The results are dropped: these calls only exercise the rest pose, once the parent order
        // has been checked.
        for (std::size_t i = 0; i < bones.size(); ++i) (void)rig.restModelPosition(static_cast<int>(i));
        if (!bones.empty()) (void)rig.restLowestPoint();
    });
    return 0;
}
