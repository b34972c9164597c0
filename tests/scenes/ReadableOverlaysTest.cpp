#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/ball/LineRendererScript.h"
#include "game/data/GameAssets.h"
#include "game/screens/GamePlayUiHandler.h"
#include "levelrun/LevelRun.h"

using namespace velmora;

namespace {

// Relative luminance of an sRGB colour and the contrast ratio of two, as accessibility
// guidelines define them.
float luminance(glm::vec3 c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float contrast(glm::vec3 a, glm::vec3 b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
glm::vec3 over(glm::vec4 top, glm::vec3 below) { return glm::mix(below, glm::vec3(top), top.a); }

struct Background {
    std::string what;
    glm::vec3 colour;
};

// Everything the swipe line and the level title are seen against, in every environment.
std::vector<Background> backgrounds() {
    std::vector<Background> out;
    for (const EnvironmentLook& e : GameAssets::loadEnvironments(GameAssets::defaultFolder() / "environments.json")) {
        out.push_back({e.name + " sky", e.sky});
        out.push_back({e.name + " surround", e.surround});
        out.push_back({e.name + " stands", e.stands});
        out.push_back({e.name + " pitch", e.pitchMaterial.color});
        out.push_back({e.name + " pitch stripes", e.pitchMaterial.secondaryColor});
    }
    return out;
}

constexpr float kLeast = 3.0f;

// A stroke with a rim reads when its face stands out from the rim and the two together stand
// out from the background: the face against it, or the rim round the face.
void expectReadable(const std::string& what, glm::vec4 face, glm::vec4 rim) {
    for (const Background& b : backgrounds()) {
        const glm::vec3 rimSeen = over(rim, b.colour);
        const glm::vec3 faceSeen = over(face, rimSeen);
        EXPECT_GE(contrast(faceSeen, rimSeen), kLeast) << what << " on its rim over " << b.what;
        EXPECT_GE(std::max(contrast(faceSeen, b.colour), contrast(rimSeen, b.colour)), kLeast)
            << what << " over " << b.what;
    }
}

class ReadableOverlays : public testing::Test {
  protected:
    engine::LogCapture quiet;
    LevelRun run{0};
};

TEST_F(ReadableOverlays, TheSwipeLineIsWideAndStandsOutEverywhere) {
    const auto* script = run.runtime().findFirst<LineRendererScript>();
    ASSERT_TRUE(script && script->line);
    const engine::LineRenderer& line = *script->line;
    // Widths are world units on the drawing plane; in pixels of the reference screen, with its
    // height spanning the camera's field of view at that depth.
    const float fov =
        glm::radians(GameAssets::loadTuning(GameAssets::defaultFolder() / "tuning.json").camera.fieldOfView);
    const float pxPerUnit =
        static_cast<float>(LevelRun::kScreen.y) / (2.0f * LineRendererScript::kDrawDepth * std::tan(fov * 0.5f));
    EXPECT_GE(line.endWidth * pxPerUnit, 10.0f) << "the thin end of the line";
    EXPECT_GE(line.outlineWidth * pxPerUnit, 3.0f) << "the rim of the line";
    expectReadable("the swipe line's start", line.startColor, line.outlineColor);
    expectReadable("the swipe line's end", line.endColor, line.outlineColor);
}

TEST_F(ReadableOverlays, TheLevelTitleStandsOutEverywhere) {
    const auto* hud = run.runtime().findFirst<GamePlayUiHandler>();
    ASSERT_TRUE(hud && hud->levelTxt);
    const engine::Text* title = hud->levelTxt.get();
    EXPECT_GE(title->outlineWidth, 3.0f);
    expectReadable("the level title", title->color, title->outlineColor);
}

}  // namespace
