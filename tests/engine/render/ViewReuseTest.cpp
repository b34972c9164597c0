/*
 * Checks that an offscreen display reuses its shadow map and overlay layer between frames without
 * changing the picture. A test changes one thing in the scene or the overlay, presents again, and
 * compares both the pixels and the view's counters. The shadow statistics describe the latest
 * present, so they have to be read before the next one.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>

#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/RenderTestScene.h"
#include "support/TestWorld.h"

namespace {

constexpr glm::ivec2 kSize{320, 240};

// Two see-through squares, the second half over the first, high in the sky.
class Squares : public engine::OverlayPass {
  public:
    bool shown = true;
    ImU32 second = IM_COL32(20, 40, 240, 128);
    void draw(engine::Runtime&, glm::ivec2) override {
        if (!shown) return;
        ImDrawList* list = ImGui::GetForegroundDrawList();
        // The squares span x 100 to 160 and 130 to 190, so on row 30 x 115 shows the first alone,
        // 145 both, 175 the second alone and 250 only sky.
        list->AddRectFilled(ImVec2(100, 10), ImVec2(160, 50), IM_COL32(240, 60, 20, 160));
        list->AddRectFilled(ImVec2(130, 10), ImVec2(190, 50), second);
    }
};

class ViewReuseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        display = engine::Display::openOffscreen(kSize);
        // Skipping in SetUp also keeps the test body from running, so the tests can use display
        // without a null check.
        if (!display) GTEST_SKIP() << "no offscreen GL context here";
        display->addOverlay(&squares);
        world.frame();
    }
    // The cast is unchecked and relies on SetUp having opened the display with openOffscreen.
    const engine::View& view() const { return static_cast<engine::OffscreenDisplay&>(*display).view(); }
    // Does not call world.frame(), so two calls in a row show the same state unless the test
    // changes something between them.
    std::vector<std::uint8_t> present() {
        display->present(world.runtime);
        return display->readPixels();
    }
    // Rows follow each other from the top, four bytes a pixel: x 145, y 30 starts at byte (30 *
    // 320 + 145) * 4 = 38980.
    glm::ivec3 at(const std::vector<std::uint8_t>& pixels, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kSize.x + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Order matters: scene needs the world's runtime when it is built, and display, which was
    // handed a pointer to squares, is destroyed before it.
    testing_support::TestWorld world;
    render_test::Scene scene{world.runtime};
    Squares squares;
    std::unique_ptr<engine::Display> display;
};

// Drawing the map again would give the same depths while nothing that casts moves and the sun's
// box stays put; any of them moving draws it again.
TEST_F(ViewReuseTest, TheShadowMapIsDrawnAgainOnlyWhenACasterTheSunOrTheViewMoves) {
    const auto first = present();
    EXPECT_TRUE(view().renderer().stats().shadowMapDrawn);
    EXPECT_EQ(present(), first);
    EXPECT_FALSE(view().renderer().stats().shadowMapDrawn);

    const struct {
        const char* what;
        void (*move)(render_test::Scene&);
    } moves[] = {
        {"a caster",
         [](render_test::Scene& s) {
             s.ball->transform().setPosition({0.3f, 0.5f, 0.0f});
         }},
        {"the sun",
         [](render_test::Scene& s) {
             // The scene adds a single light, so the first one found is the sun.
             auto* sun = s.camera->runtime().findAll<engine::Light>().front();
             sun->transform().setRotation(
                 engine::Transform::lookRotation(glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f))));
         }},
        {"the camera",
         [](render_test::Scene& s) {
             // No caster and no light changes here; the camera alone has to be enough to make the
             // map stale.
             s.camera->transform().setPosition({0.5f, 4.0f, -9.0f});
         }},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        m.move(scene);
        present();
        EXPECT_TRUE(view().renderer().stats().shadowMapDrawn);
        // Nothing moved since the last present, so the map is reused, and the next move starts
        // from a settled state.
        present();
        EXPECT_FALSE(view().renderer().stats().shadowMapDrawn);
    }
}

// The overlay kept in its layer looks as if drawn straight over the scene, one square blended
// over the other; it is drawn again only when what it shows changes.
TEST_F(ViewReuseTest, TheOverlayIsKeptUntilItChangesAndBlendsAsIfDrawnStraight) {
    // A frame without the squares supplies the background colour that the expected blends are
    // computed from.
    squares.shown = false;
    const auto sky = present();
    EXPECT_FALSE(view().overlay().lastFrameDrew());
    squares.shown = true;
    const auto first = present();
    const std::size_t redraws = view().overlay().layerRedraws();
    EXPECT_EQ(present(), first);
    EXPECT_EQ(view().overlay().layerRedraws(), redraws);

    // One sample serves all four columns, which holds only while the sky has the same colour along
    // this row.
    const glm::vec3 s = glm::vec3(at(sky, 145, 30));
    const glm::vec3 red(240, 60, 20), blue(20, 40, 240);
    // Ordinary alpha blending, bottom layer first. If the sky's red were 100, under would be 240 *
    // 0.627 + 100 * 0.373, about 187.8, and both would be 20 * 0.502 + 187.8 * 0.498, about 103.6.
    const glm::vec3 under = red * (160.0f / 255.0f) + s * (1.0f - 160.0f / 255.0f);
    const glm::vec3 both = blue * (128.0f / 255.0f) + under * (1.0f - 128.0f / 255.0f);
    const glm::vec3 expected[] = {under, both, blue * (128.0f / 255.0f) + s * (1.0f - 128.0f / 255.0f), s};
    const int xs[] = {115, 145, 175, 250};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 got = glm::vec3(at(first, xs[i], 30));
        // Two levels of tolerance leave room for rounding to 8 bits.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], expected[i][c], 2.0f) << "x " << xs[i] << " channel " << c;
    }

    squares.second = IM_COL32(20, 240, 40, 128);
    const auto changed = present();
    EXPECT_EQ(view().overlay().layerRedraws(), redraws + 1);
    // Only the second square covers x 175. Its green goes from 40 to 240 at about half opacity, a
    // rise of roughly 100, well over the margin of 60.
    EXPECT_GT(at(changed, 175, 30).g, at(first, 175, 30).g + 60);
}

}  // namespace
