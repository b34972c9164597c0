/*
 * Runs the overlay inside real ImGui frames, filling in by hand what a platform backend would
 * supply. A world with a canvas is built, the overlay draws between NewFrame and Render, and the
 * tests then look at the vertices, the log or the files left on disk.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

#include "engine/render/OverlayContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Draws into an ImGui frame without any window or GL: only the draw lists are filled.
TEST(UiOverlayDrawing, EveryGameSpriteAndRichTextDrawsIntoTheBackgroundList) {
    testing_support::TestWorld world;
    OverlayContext context;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(540, 960);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Called for its side effect of building the font atlas, which NewFrame needs when no renderer
    // backend provides it; the pixels go unused.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);

    Entity& canvas = world.create("canvas");
    canvas.add<Canvas>();
    int y = 0;
    for (const char* sprite : {"coin", "key", "chest", "ball", "play", "retry", "settings", "lock", "bar_fill"}) {
        Entity& e = world.create(sprite, &canvas);
        auto& rt = e.add<RectTransform>();
        // Rows go down 150 units at a time, from -100 for the first sprite to -1300 for the ninth.
        rt.place({0.5f, 1.0f}, {0, -100.0f - 150.0f * static_cast<float>(y++)}, {120, 120});
        rt.transform().setLocalEulerAngles({0, 0, 20});
        auto& img = e.add<Image>();
        img.sprite = sprite;
        img.preserveAspect = true;
        img.fillAmount = 0.6f;
        // The call to place has already raised y, so the first sprite sees 1 and is not
        // interactable, the second sees 2 and is: both states get drawn.
        e.add<Button>().interactable = (y % 2) == 0;
    }
    Entity& label = world.create("label", &canvas);
    label.add<RectTransform>().stretch();
    auto& text = label.add<Text>();
    text.text = "GET <color=#ffcc00>5X</color>\nand a long line that has to wrap inside the screen's width";
    text.bold = true;
    Entity& hidden = world.create("hidden", &canvas);
    hidden.add<RectTransform>();
    hidden.add<Image>().sprite = "not a sprite";

    UiOverlay overlay;
    ImGui::NewFrame();
    overlay.draw(world.runtime, {540, 960});
    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    int vertices = 0;
    for (int i = 0; i < data->CmdListsCount; ++i) vertices += data->CmdLists[i]->VtxBuffer.Size;
    EXPECT_GT(vertices, 1000);
    EXPECT_TRUE(world.log.contains("UI sprite \"not a sprite\" is not in the sprite list", LogLevel::Warning));
}

// ImGui saves its window layout to imgui.ini in the working directory when a context ends and,
// while one lives, every few seconds of frames; the overlay's context must do neither.
TEST(UiOverlayDrawing, LeavesNoImguiIniInTheWorkingDirectory) {
    testing_support::TempFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    {
        testing_support::TestWorld world;
        world.create("canvas").add<Canvas>();
        // Declared inside the block so that the context has ended, and had its chance to save,
        // before the folder is checked.
        OverlayContext context;
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(540, 960);
        io.DeltaTime = 10.0f;  // past the settings' save delay at once
        io.Fonts->Build();
        UiOverlay overlay;
        for (int frame = 0; frame < 3; ++frame) {
            ImGui::NewFrame();
            // A window gives ImGui a layout to save; without one a missing file would prove
            // little.
            ImGui::Begin("a window with a layout to remember");
            ImGui::End();
            overlay.draw(world.runtime, {540, 960});
            ImGui::Render();
        }
    }
    // The working directory belongs to the whole process, so it is put back for the tests that run
    // after this one.
    std::filesystem::current_path(before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "imgui.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
