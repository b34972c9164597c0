/*
 * Builds the gift view once as a child of the given panel and leaves it inactive. Along the way it
 * stores pointers to the created widgets in the script's public fields, which is how the script
 * reaches the ball, the bar, the figure and the buttons later. Clicks go the other way: a button
 * is bound to the script by the name of an operation.
 */
#include "scenes/ui/GiftProgressView.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/LevelCompleteScript.h"
#include "scenes/CameraRigFactory.h"
#include "scenes/ui/ShadowedLabel.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBar{0.0f, -150.0f};
constexpr glm::vec2 kBarSize{700.0f, 60.0f};

// The button's own caption is left empty because the shadowed label laid over it carries the text.
// It returns the entity, not the button, since the script's fields hold entities that are switched
// on and off.
engine::Entity& viewButton(engine::Runtime& rt, engine::Entity& view, LevelCompleteScript& screen,
                           const std::string& name, const std::string& sprite, const std::string& caption,
                           const std::string& operation, glm::vec2 position) {
    engine::Button& b = ui::button(rt, view, name, "", sprite, kCentre, position, {620.0f, 150.0f});
    ui::shadowedLabel(rt, b.entity(), caption, kCentre, {0.0f, 4.0f}, {560.0f, 90.0f}, 60.0f);
    b.bind(screen, operation);
    return b.entity();
}

}  // namespace

void buildGiftProgressView(engine::Runtime& rt, engine::Entity& panel, LevelCompleteScript& screen) {
    engine::Entity& view = ui::panel(rt, panel, "GiftProgress");
    screen.giftView = &view;
    ui::shadowedLabel(rt, view, "GIFT BALL", kCentre, {0.0f, 170.0f}, {700.0f, 100.0f}, 72.0f,
                      {1.0f, 0.84f, 0.3f, 1.0f});
    ui::image(rt, view, "GiftGlow", "sunburst", kCentre, {0.0f, 20.0f}, {420.0f, 420.0f}).raycastTarget = false;
    engine::Image& ball = ui::image(rt, view, "GiftBall", "", kCentre, {0.0f, 20.0f}, {200.0f, 200.0f});
    ball.raycastTarget = false;
    screen.foolballrendere = &ball;

    ui::image(rt, view, "GiftBarBack", "bar_back", kCentre, kBar, kBarSize).raycastTarget = false;
    engine::Image& fill = ui::image(rt, view, "GiftBarFill", "bar_fill", kCentre, kBar, kBarSize);
    fill.raycastTarget = false;
    // An empty bar to match the "0" figure created below.
    fill.fillAmount = 0.0f;
    screen.fillRewardImage = &fill;
    engine::Entity& figure = ui::panel(rt, view, "GiftFigure");
    // Right-aligned against the percent sign: this box ends at x = -30 + 100 = 70, where the
    // sign's box starts (100 - 30), so longer numbers grow to the left.
    engine::Text& percent = ui::label(rt, figure, "0", kCentre, kBar + glm::vec2(-30.0f, 0.0f), {200.0f, 70.0f}, 50.0f);
    percent.bold = true;
    percent.alignment = engine::TextAlign::Right;
    screen.renderFillAmount = &percent;
    ui::label(rt, figure, "%", kCentre, kBar + glm::vec2(100.0f, 0.0f), {60.0f, 70.0f}, 50.0f).bold = true;

    screen.fillBtn =
        &viewButton(rt, view, screen, "FillBtn", "button_orange", "FILL NOW", "FillRewardBtn", {0.0f, -470.0f});
    ui::image(rt, *screen.fillBtn, "Icon", "video", kCentre, {-230.0f, 4.0f}, {88.0f, 66.0f}).raycastTarget = false;
    // Takes the same spot as the fill button, so it starts inactive; with both active they would
    // overlap.
    screen.equipBtn = &viewButton(rt, view, screen, "EquipBtn", "button_green", "EQUIP", "EquipBtn", {0.0f, -470.0f});
    screen.equipBtn->setActive(false);
    screen.noThanksBtn =
        &viewButton(rt, view, screen, "NoThanksBtn", "button_blue", "NO THANKS", "NoThanksBtn", {0.0f, -680.0f});
    screen.confity = confettiTemplate();
    view.setActive(false);
}

}  // namespace velmora
