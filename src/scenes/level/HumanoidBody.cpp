#include "scenes/level/HumanoidBody.h"

#include <filesystem>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/AssetFolder.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/replay/ReplayTarget.h"

namespace velmora {

const engine::HumanoidRig& humanoidRig() {
    static const engine::HumanoidRig rig =
        engine::HumanoidRig::fromFile(engine::assetFolder() / "animation" / "humanoid.json");
    return rig;
}

namespace {

// `coarse` for the shadow's stand-in: round parts with a third of the facets.
std::shared_ptr<engine::Mesh> meshOf(const engine::HumanoidRig::Shape& s, bool coarse) {
    switch (s.kind) {
        case engine::HumanoidRig::ShapeKind::Capsule:
            return coarse ? engine::MeshBuilder::capsule(s.radius, s.height, 6, 2)
                          : engine::MeshBuilder::capsule(s.radius, s.height, 12, 4);
        case engine::HumanoidRig::ShapeKind::Box: return engine::MeshBuilder::box(s.size);
        case engine::HumanoidRig::ShapeKind::Sphere: break;
    }
    return coarse ? engine::MeshBuilder::sphere(s.radius, 6, 4) : engine::MeshBuilder::sphere(s.radius, 12, 6);
}

// One mesh per bone, shared by every player: the view draws all players' copies of a part in one
// call, which it can only do for the same mesh.
struct BoneMeshes {
    std::shared_ptr<engine::Mesh> look, shadow;  // a box casts itself
};
const BoneMeshes& boneMeshes(const engine::HumanoidRig& rig, std::size_t bone) {
    static const std::vector<BoneMeshes> meshes = [&rig] {
        std::vector<BoneMeshes> all;
        for (const auto& b : rig.bones())
            all.push_back({meshOf(b.shape, false),
                           b.shape.kind == engine::HumanoidRig::ShapeKind::Box ? nullptr : meshOf(b.shape, true)});
        return all;
    }();
    return meshes[bone];
}

}  // namespace

engine::Entity& buildHumanoidBody(engine::Runtime& runtime, engine::Entity& owner, const HumanoidPaint& slotColours,
                                  const SharedPaint& sharedSlots) {
    const engine::HumanoidRig& rig = humanoidRig();
    // The goal replay shows the players as they moved, poses and all, not just the ball.
    if (!owner.get<engine::ReplayTarget>()) owner.add<engine::ReplayTarget>();
    std::vector<engine::Entity*> bones;
    for (std::size_t i = 0; i < rig.bones().size(); ++i) {
        const auto& bone = rig.bones()[i];
        engine::Entity* parent = bone.parent >= 0 ? bones[static_cast<std::size_t>(bone.parent)] : &owner;
        engine::Entity& e = runtime.create(bone.name, parent);
        e.transform().setLocalPosition(bone.restPosition);
        e.add<engine::ReplayTarget>();
        bones.push_back(&e);

        engine::Entity& solid = runtime.create(bone.name + " Solid", &e);
        solid.transform().setLocalPosition(bone.shape.offset);
        auto& r = solid.add<engine::MeshRenderer>();
        r.mesh = boneMeshes(rig, i).look;
        r.shadowMesh = boneMeshes(rig, i).shadow;
        auto colour = slotColours.find(bone.slot);
        r.material.color = colour != slotColours.end() ? colour->second : glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
        if (auto shared = sharedSlots.find(bone.slot); shared != sharedSlots.end()) r.sharedMaterial = shared->second;
    }
    return *bones.front();
}

}  // namespace velmora
