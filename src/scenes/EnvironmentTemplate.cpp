/*
 * Builds the scenery round the pitch when its prefab is instantiated: a ground box, two or three
 * stands, then the props that the look's `props` string asks for. stand() adds boxes to three
 * shared meshes and addMesh() moves each finished mesh into an entity, so all stands must be
 * appended before the first move. Last, the main camera and the first light found take the look's
 * sky and sun; one that is absent at that moment is skipped, so both need to exist first.
 */
#include "scenes/EnvironmentTemplate.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/PitchGeometry.h"

namespace velmora {

namespace {

using namespace pitch;

// Returns the renderer so that a caller can turn off the shadow or the lighting of that one box.
engine::MeshRenderer& box(engine::Runtime& rt, engine::Entity& parent, const glm::vec3& centre, const glm::vec3& size,
                          const glm::vec4& colour) {
    engine::Entity& e = rt.create("Prop", &parent);
    e.transform().setPosition(centre);
    auto& r = e.add<engine::MeshRenderer>();
    r.mesh = engine::MeshBuilder::box(size);
    r.material.color = colour;
    return r;
}

// Stands are merged into three meshes (tiers and the crowd's two colours), so the whole ring
// costs a few draws however many seats it has.
struct StandMeshes {
    engine::Mesh tiers, crowdA, crowdB;
};

void appendBox(engine::Mesh& into, const glm::vec3& centre, const glm::vec3& size) {
    static const auto unit = engine::MeshBuilder::box(glm::vec3(1.0f));
    // The matrix scales first and translates second, so the unit cube grows about its own centre.
    // The other way round, a box of width 2 meant for x = 10 would land at x = 20.
    engine::MeshBuilder::append(into, *unit, glm::scale(glm::translate(glm::mat4(1.0f), centre), size));
}

// A stand along one side: stepped tiers with a two-coloured crowd on them.
void stand(StandMeshes& out, const glm::vec3& start, const glm::vec3& along, const glm::vec3& outwards, float length) {
    for (int tier = 0; tier < 4; ++tier) {
        // Each tier is 1.6 high but rises 1.2, so neighbours overlap by 0.4 and leave no gap: tier
        // 0 spans y 0 to 1.6, tier 1 spans 1.2 to 2.8.
        const glm::vec3 base = start + outwards * (2.0f * static_cast<float>(tier)) +
                               glm::vec3(0.0f, 0.8f + 1.2f * static_cast<float>(tier), 0.0f);
        // abs() keeps the size positive when `outwards` points to negative z. Adding the parts
        // works because the two directions are unit vectors along different axes.
        const glm::vec3 size = glm::abs(along) * length + glm::abs(outwards) * 2.0f + glm::vec3(0, 1.6f, 0);
        appendBox(out.tiers, base + along * (length * 0.5f), size);
        const int seats = static_cast<int>(length / 1.5f);
        for (int s = 0; s < seats; s += 2) {
            // Alternate seats are filled, and one figure in three takes the second colour, shifted
            // per tier: seats 0, 6, 12 on tier 0, but 4, 10, 16 on tier 1.
            engine::Mesh& crowd = ((s / 2 + tier) % 3 == 0) ? out.crowdB : out.crowdA;
            // A tier's top is 0.8 above `base`, so a figure 0.8 high centred at 1.2 stands exactly
            // on it.
            const glm::vec3 at = base + along * (0.75f + 1.5f * static_cast<float>(s)) + glm::vec3(0, 1.2f, 0);
            appendBox(crowd, at, glm::vec3(0.5f, 0.8f, 0.5f));
        }
    }
}

void addMesh(engine::Runtime& rt, engine::Entity& parent, engine::Mesh&& mesh, const glm::vec4& colour, bool shadows) {
    engine::Entity& e = rt.create("Stands", &parent);
    auto& r = e.add<engine::MeshRenderer>();
    r.mesh = std::make_shared<engine::Mesh>(std::move(mesh));
    r.material.color = colour;
    r.castShadows = shadows;
}

void props(engine::Runtime& rt, engine::Entity& root, const EnvironmentLook& look) {
    if (look.props == "park" || look.props == "snow") {
        // Trees (or snowy pines) instead of far stands.
        const glm::vec4 trunk(0.42f, 0.3f, 0.2f, 1.0f);
        const glm::vec4 leaves =
            look.props == "snow" ? glm::vec4(0.92f, 0.95f, 0.97f, 1.0f) : glm::vec4(0.2f, 0.45f, 0.18f, 1.0f);
        for (int i = 0; i < 14; ++i) {
            const float x = kBackLineX + 8.0f * static_cast<float>(i);
            for (float side : {-1.0f, 1.0f}) {
                // The remainder staggers the trees by 0, 2, 4, 1, 3 and repeats, so they look
                // scattered yet stand in the same places on each build.
                const float z = kCentreZ + side * (kHalfWidth + 16.0f + static_cast<float>((i * 7) % 5));
                box(rt, root, {x, 1.5f, z}, {0.5f, 3.0f, 0.5f}, trunk);
                engine::Entity& crown = rt.create("Crown", &root);
                crown.transform().setPosition({x, 4.2f, z});
                auto& r = crown.add<engine::MeshRenderer>();
                r.mesh = engine::MeshBuilder::sphere(1.8f, 12, 8);
                r.material.color = leaves;
            }
        }
    } else if (look.props == "beach") {
        const glm::vec4 sea(0.15f, 0.55f, 0.75f, 1.0f);
        // The top face is at y 0, just above the ground's -0.01, so the two do not flicker where
        // they overlap.
        box(rt, root, {kBackLineX + 40.0f, -0.05f, kCentreZ - kHalfWidth - 45.0f}, {260.0f, 0.1f, 40.0f}, sea)
            .castShadows = false;
    }
    if (look.props == "night") {
        // Floodlight towers at the corners.
        for (float x : {kBackLineX - 6.0f, kGoalLineX + 6.0f})
            for (float side : {-1.0f, 1.0f}) {
                const float z = kCentreZ + side * (kHalfWidth + 8.0f);
                box(rt, root, {x, 9.0f, z}, {0.6f, 18.0f, 0.6f}, glm::vec4(0.55f, 0.58f, 0.62f, 1.0f));
                auto& lamp = box(rt, root, {x, 18.5f, z}, {3.0f, 1.5f, 0.5f}, glm::vec4(1.0f, 1.0f, 0.9f, 1.0f));
                lamp.material.unlit = true;
            }
    }
}

}  // namespace

engine::Prefab makeEnvironmentTemplate(const EnvironmentLook& look) {
    // `look` is captured by value because the prefab can be instantiated after the caller's
    // reference has gone.
    return engine::Prefab(look.name, [look](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& root = rt.create("Environment " + look.name);
        auto& ground = box(rt, root, {kBackLineX * 0.5f, -0.06f, kCentreZ}, {320.0f, 0.1f, 220.0f}, look.surround);
        ground.castShadows = false;

        const float sideZ = kHalfWidth + 6.0f;
        const float length = kGoalLineX - kBackLineX + 20.0f;
        const bool bigStands = look.props == "stadium" || look.props == "night" || look.props == "snow";
        StandMeshes stands;
        stand(stands, {kBackLineX - 10.0f, 0.0f, kCentreZ + sideZ}, {1, 0, 0}, {0, 0, 1}, length);
        stand(stands, {kBackLineX - 10.0f, 0.0f, kCentreZ - sideZ}, {1, 0, 0}, {0, 0, -1}, length);
        if (bigStands) stand(stands, {kGoalLineX + 10.0f, 0.0f, kCentreZ - sideZ}, {0, 0, 1}, {1, 0, 0}, 2.0f * sideZ);
        addMesh(rt, root, std::move(stands.tiers), look.stands, true);
        addMesh(rt, root, std::move(stands.crowdA), look.crowdA, false);
        addMesh(rt, root, std::move(stands.crowdB), look.crowdB, false);
        props(rt, root, look);

        if (engine::Camera* camera = engine::Camera::main()) camera->clearColor = look.sky;
        if (auto* sun = rt.findFirst<engine::Light>()) {
            sun->color = glm::vec3(look.light);
            sun->intensity = look.lightIntensity;
        }
        return root;
    });
}

}  // namespace velmora
