#include "scenes/level/GoalNetFactory.h"

#include <memory>

#include "engine/cloth/Cloth.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/NetScript.h"
#include "scenes/level/PitchGeometry.h"

namespace velmora {

namespace {

using namespace pitch;

// The cloth hangs just inside the solid net boxes, so a ball resting against them still dents it.
constexpr float kClothDepth = kGoalDepth - 0.1f;
// Grid spacing about the ball's diameter (0.23 across, 0.22 along): finer would cost more than it shows.
constexpr int kColumns = 32;   // across the mouth
constexpr int kRoofRows = 9;   // crossbar back to the top of the back panel
constexpr int kBackRows = 12;  // down the back panel, sharing the fold row with the roof
constexpr int kRows = kRoofRows + kBackRows - 1;
constexpr float kThreadsPerMetre = 8.0f;

// One sheet folded over the top: row 0 along the crossbar, back along the roof, then down the
// back panel to the ground. Columns run across the mouth (z). uv in metres along the sheet.
std::shared_ptr<engine::Mesh> foldedNet() {
    auto mesh = std::make_shared<engine::Mesh>();
    const float width = 2.0f * kGoalHalfWidth;
    for (int r = 0; r < kRows; ++r) {
        glm::vec2 xy;  // local x (depth) and y (height)
        float along;
        if (r < kRoofRows) {
            const float t = static_cast<float>(r) / (kRoofRows - 1);
            xy = {t * kClothDepth, kGoalHeight};
            along = xy.x;
        } else {
            const float t = static_cast<float>(r - kRoofRows + 1) / (kBackRows - 1);
            xy = {kClothDepth, kGoalHeight * (1.0f - t)};
            along = kClothDepth + kGoalHeight * t;
        }
        for (int c = 0; c < kColumns; ++c) {
            const float z = (static_cast<float>(c) / (kColumns - 1) - 0.5f) * width;
            mesh->positions.emplace_back(xy.x, xy.y, z);
            mesh->uvs.emplace_back(z + 0.5f * width, along);
        }
    }
    for (int r = 0; r + 1 < kRows; ++r) {
        for (int c = 0; c + 1 < kColumns; ++c) {
            const auto i = static_cast<std::uint32_t>(r * kColumns + c), below = i + kColumns;
            mesh->indices.insert(mesh->indices.end(), {i, below, i + 1, i + 1, below, below + 1});
        }
    }
    mesh->recomputeNormals();
    return mesh;
}

engine::Material netMaterial(float threadsPerUv) {
    engine::Material m;
    m.color = {0.96f, 0.96f, 0.96f, 0.9f};
    m.pattern = "net";
    m.patternScale = threadsPerUv;
    m.transparent = true;
    m.doubleSided = true;
    return m;
}

// The side panels do not billow: the ball never reaches them hard enough to show.
void buildSidePanels(engine::Runtime& rt, engine::Entity& net) {
    for (float side : {-1.0f, 1.0f}) {
        engine::Entity& panel = rt.create("NetSidePanel", &net);
        panel.transform().setLocalPosition({kClothDepth * 0.5f, kGoalHeight * 0.5f, side * kGoalHalfWidth});
        auto& r = panel.add<engine::MeshRenderer>();
        r.mesh = engine::MeshBuilder::quad({kClothDepth, kGoalHeight});
        r.material = netMaterial(kThreadsPerMetre * kGoalHeight);
        r.castShadows = false;
    }
}

}  // namespace

void buildGoalNet(engine::Runtime& rt, engine::Entity& levelRoot, const LevelContext&) {
    engine::Entity& net = rt.create("GoalNet", &levelRoot);
    net.transform().setPosition({kGoalLineX, 0.0f, kCentreZ});

    auto& look = net.add<engine::MeshRenderer>();
    look.mesh = foldedNet();
    look.material = netMaterial(kThreadsPerMetre);
    look.castShadows = false;

    auto& cloth = net.add<engine::Cloth>();
    cloth.columns = kColumns;
    cloth.rows = kRows;
    cloth.pinTop = cloth.pinLeft = cloth.pinRight = cloth.pinBottom = true;
    cloth.mass = 1.5f;
    cloth.stiffness = 1.0f;
    // Strings that do not resist bending (no bending links: half the solver's work), three passes
    // so the roof does not sag into a hammock, and some damping so it settles and sleeps soon.
    cloth.iterations = 3;
    cloth.bendStiffness = 0.0f;
    cloth.damping = 0.15f;

    net.add<NetScript>().cloth = &cloth;
    buildSidePanels(rt, net);
}

}  // namespace velmora
