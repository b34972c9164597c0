#include "scenes/level/OpponentFactory.h"

#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/level/Layers.h"

namespace velmora {

namespace {

engine::Entity& standingFigure(engine::Runtime& runtime, engine::Entity& parent, const std::string& name,
                               const glm::vec3& position, float facing, int layer, const glm::vec4& colour) {
    engine::Entity& e = runtime.create(name, &parent);
    e.transform().setPosition(position);
    e.transform().setEulerAngles({0.0f, facing, 0.0f});
    e.setLayer(layer);
    e.add<engine::CapsuleCollider>(0.3f, 1.8f).setCenter({0.0f, 0.9f, 0.0f});
    engine::Entity& look = runtime.create("Body", &e);
    look.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
    auto& r = look.add<engine::MeshRenderer>();
    r.mesh = engine::MeshBuilder::capsule(0.3f, 1.8f);
    r.material.color = colour;
    return e;
}

}  // namespace

engine::Entity& buildDefender(engine::Runtime& runtime, engine::Entity& levelRoot, const DefenderLayout& layout,
                              int index, engine::Entity*, const LevelContext&) {
    return standingFigure(runtime, levelRoot, "Defender" + std::to_string(index), layout.position, layout.facing,
                          layers::kDefenders, {0.85f, 0.18f, 0.15f, 1.0f});
}

engine::Entity& buildKeeper(engine::Runtime& runtime, engine::Entity& levelRoot, const KeeperLayout& layout,
                            const LevelContext&) {
    return standingFigure(runtime, levelRoot, "GoalKeeper", layout.position, 270.0f, layers::kKeeper,
                          {0.95f, 0.8f, 0.15f, 1.0f});
}

}  // namespace velmora
