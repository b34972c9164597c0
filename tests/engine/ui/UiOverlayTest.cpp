#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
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
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);

    Entity& canvas = world.create("canvas");
    canvas.add<Canvas>();
    int y = 0;
    for (const char* sprite : {"coin", "key", "chest", "ball", "play", "retry", "settings", "lock", "bar_fill"}) {
        Entity& e = world.create(sprite, &canvas);
        auto& rt = e.add<RectTransform>();
        rt.place({0.5f, 1.0f}, {0, -100.0f - 150.0f * static_cast<float>(y++)}, {120, 120});
        rt.transform().setLocalEulerAngles({0, 0, 20});
        auto& img = e.add<Image>();
        img.sprite = sprite;
        img.preserveAspect = true;
        img.fillAmount = 0.6f;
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

// The shadow is drawn from the label's text as it is at each frame: a caption changed after the
// label was built gets a shadow of the new caption, glyph for glyph, and none of the old one.
TEST(UiOverlayDrawing, ALabelsShadowFollowsItsText) {
    testing_support::TestWorld world;
    OverlayContext context;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(540, 960);
    io.Fonts->Build();
    Entity& canvas = world.create("canvas");
    canvas.add<Canvas>();
    Entity& label = world.create("label", &canvas);
    label.add<RectTransform>().stretch();
    auto& text = label.add<Text>();
    text.color = {1.0f, 1.0f, 1.0f, 1.0f};
    text.shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    text.shadowOffset = 6.0f;
    UiOverlay overlay;
    const ImU32 face = IM_COL32(255, 255, 255, 255);
    const ImU32 shadow = IM_COL32(0, 0, 0, 128);
    for (const char* caption : {"LEVEL COMPLETE!", "GREAT GOAL!", "WHAT A STRIKE!"}) {
        SCOPED_TRACE(caption);
        text.text = caption;
        ImGui::NewFrame();
        overlay.draw(world.runtime, {540, 960});
        ImGui::Render();
        int faces = 0, shadows = 0;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int i = 0; i < data->CmdListsCount; ++i)
            for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
                faces += v.col == face ? 1 : 0;
                shadows += std::abs(static_cast<int>(v.col >> IM_COL32_A_SHIFT) - 128) <= 1 &&
                                   (v.col & 0x00FFFFFFu) == (shadow & 0x00FFFFFFu)
                               ? 1
                               : 0;
            }
        EXPECT_GT(faces, 0);
        EXPECT_EQ(shadows, faces);
    }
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
        OverlayContext context;
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(540, 960);
        io.DeltaTime = 10.0f;  // past the settings' save delay at once
        io.Fonts->Build();
        UiOverlay overlay;
        for (int frame = 0; frame < 3; ++frame) {
            ImGui::NewFrame();
            ImGui::Begin("a window with a layout to remember");
            ImGui::End();
            overlay.draw(world.runtime, {540, 960});
            ImGui::Render();
        }
    }
    std::filesystem::current_path(before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "imgui.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
