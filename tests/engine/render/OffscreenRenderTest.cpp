/*
 * Renders small scenes offscreen and judges them by the colours of chosen pixels and by the
 * renderer's counters. A test sets up its objects, presents, projects a world point to the screen
 * and reads the pixel there. Most colour checks compare channels or two places in the image, with
 * margins, so that lighting may vary a little. Tests skip themselves where no GL context can be
 * opened.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "engine/render/Display.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/SurfacePatterns.h"
#include "scenes/level/MarkingLayout.h"
#include "scenes/level/PitchMarkings.h"
#include "support/TestWorld.h"

namespace {

struct Rgb {
    int r, g, b;
};

class OffscreenRenderTest : public ::testing::Test {
  protected:
    static constexpr glm::ivec2 kSize{320, 240};

    // Runs before the test body; a skip here keeps the body from running, so tests may use display
    // without checking it.
    void SetUp() override {
        display = engine::Display::openOffscreen(kSize);
        if (!display) GTEST_SKIP() << "no offscreen GL context on this machine: " << lastLine();
    }

    // Gives the skip message the reason last logged, or nothing if the log is empty.
    std::string lastLine() const { return world.log.lines().empty() ? "" : world.log.lines().back().text; }
    // Reads the image copied by the last present(), so it must not be called before one. Fractions
    // are cut off and bounds are not checked: the point has to lie inside the frame. Pixel (5, 5)
    // starts at byte (5 * 320 + 5) * 4 = 6420.
    Rgb at(glm::vec2 pixel) const {
        const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
        const std::size_t i = (static_cast<std::size_t>(y) * kSize.x + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Drops the depth, so it reads whatever is drawn at that spot, even if something nearer hides
    // the point.
    Rgb atWorld(const render_test::Scene& s, glm::vec3 point) const {
        return at(glm::vec2(s.camera->worldToScreenPoint(point, kSize)));
    }
    // Draws the world as it is, without advancing it, and refreshes pixels. Colours kept from an
    // earlier at() are copies and stay valid for comparison.
    void present() {
        display->present(world.runtime);
        pixels = display->readPixels();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize.x * kSize.y * 4));
    }

    testing_support::TestWorld world;
    std::unique_ptr<engine::Display> display;
    std::vector<std::uint8_t> pixels;
};

TEST_F(OffscreenRenderTest, DrawsEachObjectInItsColourAndTheOverlayOnTop) {
    render_test::Scene scene(world.runtime);
    render_test::CornerPanel panel;
    display->addOverlay(&panel);
    world.frame();
    present();

    const Rgb grass = atWorld(scene, {-4.0f, 0.0f, -2.0f});
    EXPECT_GT(grass.g, grass.r + 40);
    EXPECT_GT(grass.g, grass.b + 40);

    const Rgb ball = atWorld(scene, {0.0f, 0.5f, 0.0f});
    // The darkest channel being bright means the ball is near white, not just strong in one
    // colour.
    EXPECT_GT(std::min({ball.r, ball.g, ball.b}), 180);

    const Rgb red = atWorld(scene, scene.red->transform().position());
    EXPECT_GT(red.r, red.g + 80);
    EXPECT_GT(red.r, red.b + 80);
    const Rgb blue = atWorld(scene, scene.blue->transform().position());
    EXPECT_GT(blue.b, blue.r + 80);
    EXPECT_GT(blue.b, blue.g + 60);

    const Rgb ui = at({5.0f, 5.0f});
    // The overlay's colour is checked almost exactly, as scene lighting should not touch it.
    EXPECT_NEAR(ui.r, 250, 2);
    EXPECT_NEAR(ui.g, 200, 2);
    EXPECT_NEAR(ui.b, 20, 2);
    // Just outside the panel the scene shows again (the sky, top left).
    const Rgb sky = at({render_test::CornerPanel::kSize + 4.0f, 5.0f});
    EXPECT_GT(sky.b, sky.g);
}

TEST_F(OffscreenRenderTest, TheSunCastsShadowsOnTheField) {
    render_test::Scene scene(world.runtime);
    world.frame();
    present();
    // Straight down the sun's path from the red capsule's middle, against open grass in the same band.
    const glm::vec3 sun = world.runtime.findFirst<engine::Light>()->direction();
    const glm::vec3 middle = scene.red->transform().position() + glm::vec3(0.0f, 0.45f, 0.0f);
    // Follows the sun's ray down to y = 0; the sun must point downwards. With middle.y = 1.35 and
    // sun.y = -0.5 the factor is 2.7, and 1.35 - 0.5 * 2.7 = 0.
    const glm::vec3 shade = middle + sun * (middle.y / -sun.y);
    const Rgb dark = atWorld(scene, shade);
    const Rgb lit = atWorld(scene, {shade.x, 0.0f, shade.z - 3.0f});
    EXPECT_LT(dark.g, lit.g * 0.8) << "shadow " << dark.g << " lit " << lit.g;

    // With shadows off, the same pixel has to come back to nearly the open grass's brightness.
    // This shows that the darkness was a shadow and not the grass itself.
    world.runtime.findFirst<engine::Light>()->shadows = false;
    present();
    const Rgb unshaded = atWorld(scene, shade);
    EXPECT_GT(unshaded.g, lit.g * 0.9);
}

TEST_F(OffscreenRenderTest, AShadowStandInCastsInPlaceOfTheMesh) {
    render_test::Scene scene(world.runtime);
    world.frame();
    const glm::vec3 sun = world.runtime.findFirst<engine::Light>()->direction();
    const glm::vec3 middle = scene.red->transform().position() + glm::vec3(0.0f, 0.45f, 0.0f);
    const glm::vec3 shade = middle + sun * (middle.y / -sun.y);
    present();
    // The counters live in the renderer and change with each present, so the triangle count is
    // copied out before the next one.
    const auto& stats = static_cast<engine::OffscreenDisplay&>(*display).view().renderer().stats();
    const long triangles = stats.triangles;
    const Rgb fine = atWorld(scene, shade);

    auto* red = scene.red->get<engine::MeshRenderer>();
    // A coarser capsule of the same outline: fewer triangles in total, yet the shadow may differ
    // by 12 levels at most.
    red->shadowMesh = engine::MeshBuilder::capsule(0.45f, 1.8f, 6, 2);
    present();
    EXPECT_LT(stats.triangles, triangles);
    EXPECT_NEAR(atWorld(scene, shade).g, fine.g, 12) << "the same shadow";

    red->shadowMesh = engine::MeshBuilder::box(glm::vec3(0.01f));  // casts next to nothing
    present();
    EXPECT_GT(atWorld(scene, shade).g, fine.g + 20);
}

TEST_F(OffscreenRenderTest, SurfacesOutOfTheCamerasAndTheSunsViewAreSkipped) {
    render_test::Scene scene(world.runtime);
    world.frame();
    present();
    const auto& view = static_cast<engine::OffscreenDisplay&>(*display).view();
    // The baseline must be zero for the count of 2 below to belong to the added capsule alone.
    EXPECT_EQ(view.renderer().stats().culled, 0);
    const std::vector<std::uint8_t> before = pixels;
    // Far behind the camera, well out of the shadow's reach.
    render_test::Scene::capsule(world.runtime, "Behind", {0.0f, 0.9f, -200.0f}, render_test::Scene::kRedKit);
    present();
    EXPECT_EQ(view.renderer().stats().culled, 2);  // its surface and its shadow
    // Skipping must not alter the image at all, so the bytes are compared exactly.
    EXPECT_EQ(pixels, before);
}

TEST_F(OffscreenRenderTest, PartsOfOneMeshDrawInOneCallEachInItsOwnColourAndPlace) {
    render_test::Scene scene(world.runtime);
    world.frame();
    present();
    const auto& stats = static_cast<engine::OffscreenDisplay&>(*display).view().renderer().stats();
    // A copy, because stats is a reference that shows the new count after the next present.
    const int calls = stats.drawCalls;
    // The blue capsule takes the red one's mesh, squashed flat: one call fewer for its surface and
    // one for its shadow, and the squashed one still lit as a capsule, not darkened by bent normals.
    const Rgb blueBefore = atWorld(scene, scene.blue->transform().position());
    auto* blue = scene.blue->get<engine::MeshRenderer>();
    // Sharing the same mesh object is what lets the two capsules be batched; their colours and
    // transforms still differ.
    blue->mesh = scene.red->get<engine::MeshRenderer>()->mesh;
    scene.blue->transform().setLocalScale({1.6f, 1.0f, 0.5f});
    present();
    EXPECT_EQ(stats.drawCalls, calls - 2);
    const Rgb red = atWorld(scene, scene.red->transform().position());
    EXPECT_GT(red.r, red.g + 80);
    const Rgb squashed = atWorld(scene, scene.blue->transform().position());
    EXPECT_GT(squashed.b, squashed.r + 80);
    // Normals skewed by the uneven scale would shift the shading well beyond this margin.
    EXPECT_NEAR(squashed.b, blueBefore.b, 40);
}

TEST_F(OffscreenRenderTest, PaintedLinesFadeWithDistanceInsteadOfBreakingUp) {
    // The turf below is 4 units larger each way than the pitch, leaving 2 units of grass around
    // the lines.
    engine::SurfacePatterns::add(velmora::pitchMarkings({100.0f, 60.0f}));
    auto& turf = world.runtime.create("Turf").add<engine::MeshRenderer>();
    turf.mesh = engine::MeshBuilder::plane({104.0f, 64.0f});
    turf.material.color = render_test::Scene::kGrass;
    turf.overlayPattern = "markings";
    auto& cam = world.runtime.create("Camera");
    cam.setTag("MainCamera");
    // Placed 20 units from the halfway line at x = 0 and 4 up, so the line is seen at a shallow
    // angle.
    cam.transform().setPosition({-20.0f, 4.0f, 0.0f});
    cam.transform().lookAt({10.0f, 0.0f, 0.0f});
    auto& camera = cam.add<engine::Camera>();
    world.frame();
    present();
    const auto screen = [&](glm::vec3 p) { return glm::vec2(camera.worldToScreenPoint(p, kSize)); };
    // The brightest red across three rows: a line under a pixel wide lands on any one of them.
    const auto lineRed = [&](glm::vec2 px) {
        int best = 0;
        for (int dy = -1; dy <= 1; ++dy) best = std::max(best, at({px.x, px.y + static_cast<float>(dy)}).r);
        return best;
    };
    // Bare turf gives the level that the line brightness is measured against.
    const int grass = at(screen({-5.0f, 0.0f, 3.0f})).r;
    // Taken from the layout for the same pitch size, so the sample follows the circle if its
    // radius changes.
    const float circle = velmora::MarkingLayout::of({100.0f, 60.0f}).circle;
    EXPECT_GT(lineRed(screen({-circle, 0.0f, 0.0f})), grass + 80) << "the centre circle's near side, nearly in full";
    // The halfway line 20 m off covers a fraction of each pixel's height: it shows fainter, but
    // along its whole visible length, never in dashes.
    int faintest = 255, brightest = 0;
    // Steps of 0.5 are exact in floating point, so z reaches 0 exactly and the check below skips
    // that one sample, leaving 32.
    for (float z = -8.0f; z <= 8.0f; z += 0.5f) {
        if (std::abs(z) < 0.5f) continue;  // the centre spot
        const int r = lineRed(screen({0.0f, 0.0f, z}));
        faintest = std::min(faintest, r);
        brightest = std::max(brightest, r);
    }
    EXPECT_GT(faintest, grass + 15);
    // The upper bound matters too: a line at full strength here would mean that it does not fade
    // with distance.
    EXPECT_LT(brightest, grass + 160);
    // A dashed line would mix near-grass and bright samples and so exceed this spread.
    EXPECT_LT(brightest - faintest, 40) << "an even line";
}

TEST_F(OffscreenRenderTest, APatternAddedAfterTheViewIsMadeShowsFromTheNextFrame) {
    render_test::Scene scene(world.runtime);
    auto& ball = *scene.ball->get<engine::MeshRenderer>();
    // The name is not registered yet, on purpose: the first present has to cope with it.
    ball.material.pattern = "paintedRed";
    ball.material.secondaryColor = {0.9f, 0.05f, 0.05f, 1.0f};
    present();
    // Green tells the two states apart: high on the plain white ball, low once it is painted red.
    EXPECT_GT(atWorld(scene, {0.0f, 0.5f, 0.0f}).g, 180) << "an unknown pattern draws plain";
    EXPECT_TRUE(
        world.log.contains("Unknown material pattern 'paintedRed'; drawing it plain", engine::LogLevel::Warning));

    // Registered while the display is already open, so the next present has to pick it up without
    // a new view.
    engine::SurfacePatterns::add({"paintedRed", "", "return uSecondaryColor;"});
    present();
    const Rgb painted = atWorld(scene, {0.0f, 0.5f, 0.0f});
    EXPECT_GT(painted.r, painted.g + 80);
}

TEST_F(OffscreenRenderTest, PngRowsRunTopToBottom) {
    render_test::Scene scene(world.runtime);
    render_test::CornerPanel panel;
    display->addOverlay(&panel);
    present();
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("velmora-render-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(display->writePng(path.string()));
    int w = 0, h = 0, n = 0;
    // The final 4 asks for four channels whatever the file holds, which the byte comparison below
    // relies on.
    stbi_uc* png = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(glm::ivec2(w, h), kSize);
    // Matches the whole image in order; rows written bottom to top would fail here.
    EXPECT_EQ(std::vector<std::uint8_t>(png, png + w * h * 4), pixels);
    EXPECT_EQ(png[0], 250);  // the corner panel, top-left
    // The decoded image belongs to the caller and has to be released with the library's own
    // function.
    stbi_image_free(png);
    std::filesystem::remove(path);
}

// Opens its own display and never presents, so there is no image to write: the call returns false,
// logs an error and creates no file.
TEST(OffscreenDisplay, WritingBeforeAnyFrameFailsCleanly) {
    testing_support::TestWorld world;
    auto display = engine::Display::openOffscreen({64, 64});
    if (!display) GTEST_SKIP() << "no offscreen GL context on this machine";
    EXPECT_FALSE(display->writePng("/tmp/never-written.png"));
    EXPECT_TRUE(world.log.contains("No frame to write to /tmp/never-written.png (nothing presented yet)",
                                   engine::LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
}

}  // namespace

namespace {

TEST(FontAtlasTest, TheOpenViewOffersItsTrueTypeSizesAndNoneOnceClosed) {
    testing_support::TestWorld world;
    auto display = engine::Display::openOffscreen({64, 64});
    if (!display) GTEST_SKIP() << "no offscreen GL context on this machine";
    // A request for 30 gets the 32 size, the next one up, so text is shrunk to fit.
    ImFont* font = engine::FontAtlas::forPixelSize(30.0f);
    ASSERT_NE(font, nullptr);
    EXPECT_FLOAT_EQ(font->FontSize, 32.0f);  // scaled down, never up
    // Past the largest size there is nothing to shrink from, so 500 gets 96.
    EXPECT_FLOAT_EQ(engine::FontAtlas::forPixelSize(500.0f)->FontSize, 96.0f);
    // Closing the display takes its fonts with it, so the static lookup must answer null
    // afterwards.
    display.reset();
    EXPECT_EQ(engine::FontAtlas::forPixelSize(30.0f), nullptr);
}

}  // namespace
