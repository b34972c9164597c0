#include "scenes/ui/SettingPanelLayout.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ScreenLooks.h"
#include "game/screens/SettingPanel.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr int kSortOrder = 10;  // over the in-level screens and the hints, under the ads
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kCardHeight = 1340.0f;
// The rows sit high enough that the last link button keeps to the card's bottom edge the margin
// the switch rows keep to its sides, under the title's room at the top.
constexpr float kFirstRowY = 360.0f, kRowStep = 190.0f;
constexpr float kLinkStep = 150.0f;
constexpr glm::vec2 kLinkSize{620.0f, 120.0f};

// One switch row: its name on the left, a round button with the icon on the right and the red
// "off" stroke over the icon while the switch is off. Returns the stroke.
engine::Entity& switchRow(engine::Runtime& rt, engine::Entity& card, SettingPanel& panel, const std::string& name,
                          const std::string& caption, const std::string& icon, const std::string& operation, float y) {
    ui::image(rt, card, name + "Row", "bar_back", kCentre, {0.0f, y}, {760.0f, 160.0f}).raycastTarget = false;
    engine::Text& label = ui::label(rt, card, caption, kCentre, {-110.0f, y}, {500.0f, 100.0f}, 60.0f);
    label.bold = true;
    // The 500-wide box centred at -110 starts at x = -360, so all captions begin on the same line
    // whatever their length.
    label.alignment = engine::TextAlign::Left;
    engine::Button& button =
        ui::button(rt, card, name + "Btn", "", "button_round", kCentre, {280.0f, y}, {150.0f, 150.0f});
    button.bind(panel, operation);
    // The icon and the stroke lie over the button as its children; both let touches through so
    // that a tap lands on the button's own image.
    ui::image(rt, button.entity(), name + "Icon", icon, kCentre, {0.0f, 4.0f}, {96.0f, 96.0f}).raycastTarget = false;
    engine::Image& mark =
        ui::image(rt, button.entity(), name + "OffMark", "off_mark", kCentre, {0.0f, 4.0f}, {118.0f, 118.0f});
    mark.raycastTarget = false;
    // Starts hidden, so a row looks switched on until the stroke is activated.
    mark.entity().setActive(false);
    return mark.entity();
}

}  // namespace

engine::Entity& buildSettingPanel(engine::Runtime& rt, const std::vector<SettingsLink>& links) {
    engine::Entity& canvas = ui::canvas(rt, "SettingsCanvas", kSortOrder);
    engine::Entity& root = ui::panel(rt, canvas, "SettingPanel");
    auto& panel = root.add<SettingPanel>();
    ui::fullScreenImage(rt, root, "SettingsBackdrop", {0.0f, 0.0f, 0.02f, 0.65f});
    engine::Entity& card =
        ui::image(rt, root, "SettingsCard", "panel", kCentre, {0.0f, 0.0f}, {900.0f, kCardHeight}).entity();
    ui::label(rt, card, "SETTINGS", kCentre, {0.0f, kCardHeight / 2.0f - 120.0f}, {800.0f, 130.0f}, 96.0f).bold = true;
    ui::button(rt, card, "SettingsCloseBtn", "", "close", kCentre, {390.0f, kCardHeight / 2.0f - 50.0f},
               {130.0f, 130.0f})
        .bind(panel, "ClosePanel");

    panel.soundImage = &switchRow(rt, card, panel, "Sound", "SOUND", "sound", "SoundOnOffBtn", kFirstRowY);
    panel.musicImage = &switchRow(rt, card, panel, "Music", "MUSIC", "music", "MusicOnOffBtn", kFirstRowY - kRowStep);
    panel.vibrationImage =
        &switchRow(rt, card, panel, "Vibration", "VIBRATION", "vibration", "vibrationBtn", kFirstRowY - 2 * kRowStep);

    float y = kFirstRowY - 3 * kRowStep - 30.0f;
    engine::Button& rate = ui::button(rt, card, "RateUsBtn", "RATE US", "button_green", kCentre, {0.0f, y}, kLinkSize);
    if (engine::Entity* caption = rate.entity().child(0)) caption->get<engine::Text>()->fontSize = 54.0f;
    rate.bind(panel, "RateUs");
    panel.rateButton = &rate.entity();
    for (const SettingsLink& link : links) {
        y -= kLinkStep;
        engine::Button& b = ui::button(rt, card, link.name, link.caption, "button_blue", kCentre, {0.0f, y}, kLinkSize);
        if (engine::Entity* caption = b.entity().child(0)) caption->get<engine::Text>()->fontSize = 48.0f;
        b.bind(panel, "OpenURL", link.url);
    }
    root.setActive(false);
    return root;
}

}  // namespace velmora
