/*
 * Builds the world that the render tests draw, and an overlay whose pixels are known in advance.
 * Constructing a Scene creates entities and components in the runtime it is given; the scene
 * itself owns none of them and keeps bare pointers to a few, so that a test can move an object or
 * look up where it should appear. Those pointers are usable only while the runtime keeps the
 * entities. CornerPanel does not depend on the scene and draws through ImGui alone.
 */
#pragma once
#include <imgui.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayPass.h"
#include "scenes/level/SportMeshes.h"

namespace render_test {

// A small match scene: a striped green field with markings, a ball, two players' capsules in
// different kits, a camera behind and above, and the sun.
struct Scene {
    static constexpr glm::vec4 kGrass{0.20f, 0.55f, 0.22f, 1.0f};
    static constexpr glm::vec4 kRedKit{0.85f, 0.15f, 0.12f, 1.0f};
    static constexpr glm::vec4 kBlueKit{0.12f, 0.25f, 0.85f, 1.0f};

    engine::Camera* camera = nullptr;
    engine::Entity* ball = nullptr;
    engine::Entity* red = nullptr;
    engine::Entity* blue = nullptr;

    explicit Scene(engine::Runtime& rt) {
        auto& pitch = rt.create("Pitch");
        auto& turf = pitch.add<engine::MeshRenderer>();
        turf.mesh = engine::MeshBuilder::plane({60.0f, 40.0f});
        turf.material.color = kGrass;
        // The second stripe is the same green 12% brighter, so 0.20, 0.55, 0.22 becomes about
        // 0.22, 0.62, 0.25. The last factor is 1 so that alpha stays at 1.
        turf.material.secondaryColor = kGrass * glm::vec4(1.12f, 1.12f, 1.12f, 1.0f);
        turf.material.pattern = "stripes";
        turf.material.patternScale = 5.0f;
        turf.castShadows = false;
        auto& lines = rt.create("Markings", &pitch).add<engine::MeshRenderer>();
        // Takes the same 60 by 40 as the turf above; the two sizes have to change together.
        lines.mesh = velmora::SportMeshes::fieldMarkings({60.0f, 40.0f});
        lines.castShadows = false;

        ball = &rt.create("Ball");
        ball->transform().setPosition({0.0f, 0.5f, 0.0f});
        auto& ballMesh = ball->add<engine::MeshRenderer>();
        ballMesh.mesh = velmora::SportMeshes::ball(0.5f);
        ballMesh.material.color = glm::vec4(1.0f);

        // Picture tests sample the pixel where each capsule's position projects, so the two stand
        // well apart on x, on either side of the ball.
        red = &capsule(rt, "Red", {-2.5f, 0.9f, 1.0f}, kRedKit);
        blue = &capsule(rt, "Blue", {2.5f, 0.9f, 1.0f}, kBlueKit);

        auto& cam = rt.create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.0f, 4.0f, -9.0f});
        cam.transform().lookAt({0.0f, 0.6f, 0.5f});
        camera = &cam.add<engine::Camera>();
        camera->clearColor = {0.55f, 0.72f, 0.9f, 1.0f};

        auto& sun = rt.create("Sun");
        sun.transform().setRotation(engine::Transform::lookRotation(glm::normalize(glm::vec3(0.35f, -1.0f, 0.45f))));
        sun.add<engine::Light>();
    }

    static engine::Entity& capsule(engine::Runtime& rt, const char* name, glm::vec3 at, glm::vec4 color) {
        auto& e = rt.create(name);
        e.transform().setPosition(at);
        auto& r = e.add<engine::MeshRenderer>();
        r.mesh = engine::MeshBuilder::capsule(0.45f, 1.8f);
        r.material.color = color;
        return e;
    }
};

// Fills a solid rectangle in the top-left corner of the screen.
class CornerPanel : public engine::OverlayPass {
  public:
    // Alpha is 255, so nothing of the scene mixes in and a pixel inside reads back as exactly 250,
    // 200, 20.
    static constexpr ImU32 kColor = IM_COL32(250, 200, 20, 255);
    static constexpr float kSize = 40.0f;
    void draw(engine::Runtime&, glm::ivec2) override {
        // Starts at the origin and covers pixels 0 to 39 each way, so x 39 still shows the panel
        // and x 41 does not.
        ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(kSize, kSize), kColor);
    }
};

}  // namespace render_test
