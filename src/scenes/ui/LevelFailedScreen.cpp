/*
 * Builds the level-failed panel, inactive from the start, with texts taken from the look data and
 * the level number read once during the build. Nothing is handed to the script's fields, so the
 * widgets are fixed after this and the one link to LevelFailScript is the retry button's bound
 * operation.
 */
#include "scenes/ui/LevelFailedScreen.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/data/ResultScreensLook.h"
#include "game/screens/LevelFailScript.h"
#include "scenes/ui/ShadowedLabel.h"
#include "scenes/ui/UiFactory.h"
#include "store/GameConstants.h"

namespace velmora {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

}  // namespace

engine::Entity& buildLevelFailedScreen(engine::Runtime& rt, engine::Entity& canvas, const ResultScreensLook& look) {
    engine::Entity& panel = ui::panel(rt, canvas, "LevelFailedPanel");
    panel.setActive(false);
    // Added while the panel is inactive, so the script does not start before the screen is shown.
    auto& screen = panel.add<LevelFailScript>();

    ui::fullScreenImage(rt, panel, "Backdrop", {0.1f, 0.02f, 0.04f, 0.72f});
    const HeaderSprite& header = look.levelFailed.header;
    engine::Image& banner = ui::image(rt, panel, "Header", header.sprite, kCentre, {0.0f, 520.0f}, {900.0f, 240.0f});
    banner.raycastTarget = false;
    ui::shadowedLabel(rt, banner.entity(), header.caption, kCentre, {0.0f, 26.0f}, {760.0f, 120.0f}, 80.0f);
    // The scene is built for each level, so the number read now is the level just lost.
    const int shown = GameConstants::shownLevelNumber(GameConstants::getLevelNumber());
    ui::shadowedLabel(rt, panel, "LEVEL " + engine::formatInteger(shown), kCentre, {0.0f, 330.0f}, {700.0f, 100.0f},
                      64.0f, {1.0f, 0.84f, 0.8f, 1.0f});

    // The ball and the message are siblings of the card, not children, so moving the card means
    // moving them too. The card spans y from -230 to 210; the ball takes -25 to 165 and the
    // message -190 to -70.
    ui::image(rt, panel, "Card", "panel", kCentre, {0.0f, -10.0f}, {840.0f, 440.0f});
    ui::image(rt, panel, "Ball", "ball", kCentre, {0.0f, 70.0f}, {190.0f, 190.0f}).raycastTarget = false;
    ui::label(rt, panel, look.levelFailed.message, kCentre, {0.0f, -130.0f}, {760.0f, 120.0f}, 50.0f);

    engine::Button& retry =
        ui::button(rt, panel, "RetryBtn", "", "button_green", kCentre, {0.0f, -450.0f}, {720.0f, 180.0f});
    ui::image(rt, retry.entity(), "Icon", "retry", kCentre, {-190.0f, 6.0f}, {104.0f, 104.0f}).raycastTarget = false;
    // Shifted 50 to the right to balance the icon on the left.
    ui::shadowedLabel(rt, retry.entity(), "RETRY", kCentre, {50.0f, 6.0f}, {400.0f, 110.0f}, 80.0f);
    retry.bind(screen, "ReloadlevelButton");
    return panel;
}

}  // namespace velmora
