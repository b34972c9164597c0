#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/ball/LineRendererScript.h"
#include "game/data/GameAssets.h"
#include "game/players/GoalKeeperController.h"
#include "game/players/OpponentScript.h"
#include "game/screens/GamePlayUiHandler.h"
#include "levelrun/LevelRun.h"
#include "scenes/level/HumanoidBody.h"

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

// A ball reads on a pitch when some part of its pattern stands out from the grass (or sand): the
// light panels on a dark pitch, the dark ones on a bright one. Every ball the shop sells, on both
// shades of every pitch.
TEST_F(ReadableOverlays, EveryBallStandsOutFromEveryPitch) {
    const ShopCatalog shop = GameAssets::loadShopCatalog(GameAssets::defaultFolder() / "ui" / "shop.json");
    ASSERT_FALSE(shop.footballs.empty());
    for (std::size_t i = 0; i < shop.footballs.size(); ++i) {
        const ItemLook& ball = shop.footballs[i].look;
        for (const Background& b : backgrounds()) {
            if (b.what.find("pitch") == std::string::npos) continue;
            EXPECT_GE(std::max(contrast(ball.colour, b.colour), contrast(ball.secondary, b.colour)), kLeast)
                << "ball " << i << " on " << b.what;
        }
    }
}

// CIE 1976 colour difference in L*a*b*, from sRGB under D65.
glm::vec3 toLab(glm::vec3 c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const glm::vec3 l(lin(c.r), lin(c.g), lin(c.b));
    const glm::vec3 xyz(glm::dot(l, {0.4124f, 0.3576f, 0.1805f}) / 0.95047f, glm::dot(l, {0.2126f, 0.7152f, 0.0722f}),
                        glm::dot(l, {0.0193f, 0.1192f, 0.9505f}) / 1.08883f);
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(xyz.y) - 16.0f, 500.0f * (f(xyz.x) - f(xyz.y)), 200.0f * (f(xyz.y) - f(xyz.z))};
}
float chroma(glm::vec3 c) {
    const glm::vec3 lab = toLab(c);
    return std::hypot(lab.y, lab.z);
}

// The shirt colours the level's opponents wear, read off the built players.
std::vector<glm::vec3> opponentShirts(engine::Runtime& rt) {
    std::string shirtBone;
    for (const auto& bone : humanoidRig().bones())
        if (bone.slot == "shirt") shirtBone = bone.name;
    std::vector<engine::Entity*> players;
    for (auto* o : rt.findAll<OpponentScript>()) players.push_back(&o->entity());
    for (auto* k : rt.findAll<GoalKeeperController>()) players.push_back(&k->entity());
    std::vector<glm::vec3> out;
    std::function<void(const engine::Entity&)> walk = [&](const engine::Entity& e) {
        if (e.name() == shirtBone + " Solid")
            if (const auto* r = e.get<engine::MeshRenderer>()) out.emplace_back(r->material.color);
        for (const engine::Entity* c : e.children()) walk(*c);
    };
    for (const engine::Entity* p : players) walk(*p);
    return out;
}

// The player's team must never be taken for the other side: no kit the shop sells comes near
// the defenders' or the keeper's shirt. White, black and greys are every side's trim.
TEST(ReadableKits, NoKitLooksLikeTheOpponents) {
    engine::LogCapture quiet;
    LevelRun busiest{39};
    busiest.runUntil(0.1);  // the level is built on the scene's first frames
    const std::vector<glm::vec3> shirts = opponentShirts(busiest.runtime());
    ASSERT_GE(shirts.size(), 2u);
    constexpr float kNeutral = 15.0f;  // chroma below which a colour is trim, not a team colour
    constexpr float kApart = 40.0f;    // a colour difference no glance mistakes
    const ShopCatalog shop = GameAssets::loadShopCatalog(GameAssets::defaultFolder() / "ui" / "shop.json");
    for (std::size_t i = 0; i < shop.kits.size(); ++i) {
        for (const glm::vec4 colour : {shop.kits[i].look.colour, shop.kits[i].look.secondary}) {
            if (chroma(colour) < kNeutral) continue;
            for (const glm::vec3 shirt : shirts)
                EXPECT_GE(glm::distance(toLab(colour), toLab(shirt)), kApart)
                    << "kit " << i << " against a shirt of " << shirt.r << ", " << shirt.g << ", " << shirt.b;
        }
    }
}

}  // namespace
