#include <gtest/gtest.h>
#include <imgui.h>

#include <vector>

#include "engine/render/Display.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/OverlayPass.h"
#include "support/TestWorld.h"

namespace {

// Asks for one font size each frame, as an overlay drawing text would, and writes a line in it.
class SizedText : public engine::OverlayPass {
  public:
    explicit SizedText(float size) : size_(size) {}
    void draw(engine::Runtime&, glm::ivec2) override {
        ImFont* font = engine::FontAtlas::forPixelSize(size_);
        given.push_back(font ? font->FontSize : 0.0f);
        if (font) ImGui::GetForegroundDrawList()->AddText(font, size_, ImVec2(4, 4), IM_COL32_WHITE, "MWMWMW");
    }
    std::vector<float> given;

  private:
    float size_;
};

class FontAtlasFrames : public ::testing::Test {
  protected:
    static constexpr glm::ivec2 kSize{160, 48};
    void SetUp() override {
        display = engine::Display::openOffscreen(kSize);
        if (!display) GTEST_SKIP() << "no offscreen GL context on this machine";
    }
    // Pixels of the text's band bright enough to be glyphs over the sky.
    int brightPixels() {
        display->present(world.runtime);
        const std::vector<std::uint8_t> rgba = display->readPixels();
        int bright = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < kSize.x; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * kSize.x + static_cast<std::size_t>(x)) * 4;
                bright += rgba[i] > 200 && rgba[i + 1] > 200 && rgba[i + 2] > 200;
            }
        return bright;
    }
    testing_support::TestWorld world;
    std::unique_ptr<engine::Display> display;
};

TEST_F(FontAtlasFrames, OnlyTheSizesAskedForAreBuilt) {
    EXPECT_TRUE(engine::FontAtlas::builtSizes().empty()) << "nothing is rasterised before it is asked for";
    ASSERT_NE(engine::FontAtlas::forPixelSize(60.0f), nullptr);
    EXPECT_EQ(engine::FontAtlas::builtSizes(), std::vector<float>{64.0f});
    engine::FontAtlas::forPixelSize(64.0f);
    EXPECT_EQ(engine::FontAtlas::builtSizes(), std::vector<float>{64.0f}) << "asked again, built once";
}

// The atlas is locked while a frame is open: the frame that first asks for 24 px gets the nearest
// built size, the atlas and its texture are rebuilt before the next, and that one draws in 24 px.
TEST_F(FontAtlasFrames, ASizeFirstAskedForInAFrameArrivesTheFrameAfter) {
    engine::FontAtlas::forPixelSize(64.0f);  // the UI's size, built before the first frame
    SizedText text(24.0f);
    display->addOverlay(&text);
    const int first = brightPixels();
    const int second = brightPixels();
    const int third = brightPixels();
    EXPECT_EQ(text.given, (std::vector<float>{64.0f, 24.0f, 24.0f}));
    EXPECT_EQ(engine::FontAtlas::builtSizes(), (std::vector<float>{64.0f, 24.0f}));
    // Every frame shows the line: the rebuilt texture matches the rebuilt glyphs.
    EXPECT_GT(first, 40);
    EXPECT_GT(second, first / 2);
    EXPECT_LT(second, first * 2);
    EXPECT_EQ(third, second);
}

TEST_F(FontAtlasFrames, AFirstSizeAskedForInsideTheFirstFrameDrawsFromTheSecond) {
    SizedText text(30.0f);
    display->addOverlay(&text);
    EXPECT_EQ(brightPixels(), 0) << "no size was built yet: the first frame draws no text";
    EXPECT_GT(brightPixels(), 40);
    EXPECT_EQ(text.given, (std::vector<float>{0.0f, 32.0f}));
}

}  // namespace
