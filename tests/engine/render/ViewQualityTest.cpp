#include <gtest/gtest.h>

#include <memory>

#include "engine/render/EglContext.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/View.h"
#include "engine/render/ViewQuality.h"
#include "support/TestWorld.h"

namespace {

TEST(ViewQualityTest, TheSceneIsCappedInHeightAtTheFramesAspect) {
    const struct {
        glm::ivec2 frame;
        int cap;
        glm::ivec2 scene;
    } cases[] = {
        {{540, 960}, 1280, {540, 960}},      // the default window: drawn in full
        {{1080, 1920}, 1280, {720, 1280}},   // the phone's own size: scaled up by 1.5
        {{1920, 1080}, 1280, {1920, 1080}},  // landscape stays under the cap
        {{1080, 1920}, 0, {1080, 1920}},     // no cap
        {{1, 5000}, 1280, {1, 1280}},        // never narrower than a pixel
        {{0, 0}, 1280, {1, 1}},
    };
    for (const auto& c : cases) {
        engine::ViewQuality q;
        q.maxSceneHeight = c.cap;
        EXPECT_EQ(q.sceneSize(c.frame), c.scene) << c.frame.x << "x" << c.frame.y << " cap " << c.cap;
    }
}

// Each way of bringing the scene onto the frame (shared and multisampled, smoothed, scaled up)
// shows the same objects in the same places and the overlay on top at the frame's own size.
TEST(ViewQualityTest, EveryRouteDrawsTheSamePicture) {
    auto context = engine::EglContext::create(engine::EglContext::Api::DesktopCore33);
    if (!context) GTEST_SKIP() << "no GL context here";
    constexpr glm::ivec2 kSize{320, 240};
    engine::ViewQuality scaled;
    scaled.maxSceneHeight = 120;
    const struct {
        const char* name;
        engine::ViewQuality quality;
        glm::ivec2 scene;
    } routes[] = {{"full", engine::ViewQuality::full(), kSize},
                  {"smoothed", engine::ViewQuality{}, kSize},
                  {"scaled", scaled, {160, 120}}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        testing_support::TestWorld world;
        render_test::Scene scene(world.runtime);
        render_test::CornerPanel panel;
        engine::View view(engine::GlslDialect::Desktop330, route.quality);
        ASSERT_TRUE(view.ready());
        world.frame();
        engine::FrameTarget output;
        ASSERT_TRUE(output.ensure(kSize, 0, false));
        view.render(world.runtime, kSize, {&panel}, output.drawFramebuffer());
        output.resolve();
        EXPECT_EQ(view.sceneSize(), route.scene);
        const std::vector<std::uint8_t> pixels = output.readPixels();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize.x * kSize.y * 4));
        const auto at = [&](glm::vec2 p) {
            const std::size_t i = (static_cast<std::size_t>(p.y) * kSize.x + static_cast<std::size_t>(p.x)) * 4;
            return glm::ivec3(pixels[i], pixels[i + 1], pixels[i + 2]);
        };
        const auto atWorld = [&](glm::vec3 w) { return at(glm::vec2(scene.camera->worldToScreenPoint(w, kSize))); };
        const glm::ivec3 red = atWorld(scene.red->transform().position());
        EXPECT_GT(red.r, red.g + 80);
        const glm::ivec3 blue = atWorld(scene.blue->transform().position());
        EXPECT_GT(blue.b, blue.r + 80);
        const glm::ivec3 ball = atWorld({0.0f, 0.5f, 0.0f});
        EXPECT_GT(std::min({ball.r, ball.g, ball.b}), 180);
        // The overlay is drawn at full size: its panel's edge is sharp to the pixel.
        EXPECT_EQ(at({render_test::CornerPanel::kSize - 1.0f, 5.0f}), glm::ivec3(250, 200, 20));
        EXPECT_NE(at({render_test::CornerPanel::kSize + 1.0f, 5.0f}), glm::ivec3(250, 200, 20));
    }
}

}  // namespace
