#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "scenes/SceneBuilders.h"

namespace velmora {

namespace {

// The pitch area of the level frame: x from -100 to 0 (the goal at the larger-x end), columns
// along z around the keeper's line at z = -25.3.
constexpr float kPitchMinX = -100.0f, kPitchMaxX = 0.0f;
constexpr float kPitchMinZ = -60.0f, kPitchMaxZ = 10.0f;

std::shared_ptr<engine::Mesh> groundQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = {{kPitchMinX, 0, kPitchMinZ}, {kPitchMinX, 0, kPitchMaxZ},
                       {kPitchMaxX, 0, kPitchMaxZ}, {kPitchMaxX, 0, kPitchMinZ}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Wound so the face normal points up (+y).
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->recomputeNormals();
    return mesh;
}

}  // namespace

void buildMainMenuScene(engine::Runtime& runtime) {
    engine::Entity& ground = runtime.create("Ground");
    ground.setTag("ground");
    auto& renderer = ground.add<engine::MeshRenderer>();
    renderer.mesh = groundQuad();
    renderer.material.name = "Grass";
    renderer.material.color = {0.20f, 0.55f, 0.22f, 1.0f};

    // Behind the kicking end, raised, looking down the pitch towards the goal.
    engine::Entity& camera = runtime.create("Main Camera");
    camera.setTag("MainCamera");
    camera.add<engine::Camera>();
    camera.transform().setPosition({-80.0f, 14.0f, -25.3f});
    camera.transform().lookAt({-40.0f, 0.0f, -25.3f});
}

}  // namespace velmora
