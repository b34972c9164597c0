#include "scenes/level/MateFactory.h"

#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/level/Layers.h"

namespace velmora {

engine::Entity* footSocketOf(engine::Entity& mate) { return mate.findChild("FootSocket"); }

engine::Entity& buildMate(engine::Runtime& runtime, engine::Entity& levelRoot, const MateLayout& layout, int index,
                          bool, const LevelContext&) {
    engine::Entity& mate = runtime.create("Mate" + std::to_string(index), &levelRoot);
    mate.transform().setPosition(layout.position);
    mate.transform().setEulerAngles({0.0f, layout.facing, 0.0f});
    mate.setTag("Player");
    mate.setLayer(layers::kMates);

    runtime.create("AimPivot", &mate);
    runtime.create("CameraPivot", &mate).transform().setLocalPosition({0.0f, 1.6f, 0.0f});
    runtime.create("FootSocket", &mate).transform().setLocalPosition({0.0f, 0.11f, 0.45f});
    runtime.create("HeadSocket", &mate).transform().setLocalPosition({0.0f, 1.9f, 0.05f});

    auto& body = mate.add<engine::CapsuleCollider>(0.3f, 1.8f);
    body.setCenter({0.0f, 0.9f, 0.0f});

    engine::Entity& look = runtime.create("Body", &mate);
    look.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
    auto& r = look.add<engine::MeshRenderer>();
    r.mesh = engine::MeshBuilder::capsule(0.3f, 1.8f);
    r.material.color = {0.15f, 0.35f, 0.85f, 1.0f};
    return mate;
}

}  // namespace velmora
