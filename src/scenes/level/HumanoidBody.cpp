#include "scenes/level/HumanoidBody.h"

#include <vector>

#include "engine/animation/HumanoidRig.h"
#include "engine/core/Runtime.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "game/data/GameAssets.h"

namespace velmora {

namespace {

const engine::HumanoidRig& rig() {
    static const engine::HumanoidRig shared =
        engine::HumanoidRig::fromFile(GameAssets::defaultFolder() / "animation" / "humanoid.json");
    return shared;
}

std::shared_ptr<engine::Mesh> meshOf(const engine::HumanoidRig::Shape& shape) {
    switch (shape.kind) {
        case engine::HumanoidRig::ShapeKind::Capsule: return engine::MeshBuilder::capsule(shape.radius, shape.height, 12, 4);
        case engine::HumanoidRig::ShapeKind::Box: return engine::MeshBuilder::box(shape.size);
        case engine::HumanoidRig::ShapeKind::Sphere: break;
    }
    return engine::MeshBuilder::sphere(shape.radius, 16, 8);
}

}  // namespace

void buildHumanoidBody(engine::Runtime& runtime, engine::Entity& player, const HumanoidPaint& paint) {
    const auto& bones = rig().bones();
    std::vector<engine::Entity*> built;
    built.reserve(bones.size());
    for (const auto& bone : bones) {
        engine::Entity* parent = bone.parent >= 0 ? built[static_cast<std::size_t>(bone.parent)] : &player;
        engine::Entity& e = runtime.create(bone.name, parent);
        e.transform().setLocalPosition(bone.restPosition);
        engine::Entity& solid = runtime.create(bone.name + " shape", &e);
        solid.transform().setLocalPosition(bone.shape.offset);
        auto& r = solid.add<engine::MeshRenderer>();
        r.mesh = meshOf(bone.shape);
        const auto colour = paint.find(bone.slot);
        r.material.color = colour != paint.end() ? colour->second : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
        built.push_back(&e);
    }
}

}  // namespace velmora
