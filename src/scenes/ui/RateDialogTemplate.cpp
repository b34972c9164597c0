/*
 * Wraps a build function for the rating dialog in a named prefab. The function puts the listener
 * component on the canvas root first, because the stars, the final panel and the buttons made
 * after it are stored in that component or bound to its methods by name.
 */
#include "scenes/ui/RateDialogTemplate.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ui/UiFactory.h"
#include "services/ads/PluginCallBackManager.h"
#include "services/engagement/NativeAndroidRateDialogListener.h"

namespace velmora {

namespace {

// Canvases with a higher order are drawn over this one, so the value has to stay below the ads'
// order.
constexpr int kSortOrder = 28000;  // over the game's screens, under the banner and full-screen ads
constexpr int kStars = 5;
constexpr float kStarSize = 130.0f;

engine::Entity& build(engine::Runtime& rt) {
    engine::Entity& root = ui::canvas(rt, "RateDialog", kSortOrder);
    auto& dialog = root.add<NativeAndroidRateDialogListener>();
    ui::fullScreenImage(rt, root, "RateBackdrop", {0.0f, 0.0f, 0.0f, 0.6f});
    engine::Entity& card =
        ui::image(rt, root, "RateCard", "panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 820.0f}).entity();
    engine::Text& title = ui::label(rt, card, "", {0.5f, 0.5f}, {0.0f, 280.0f}, {840.0f, 120.0f}, 72.0f);
    title.bold = true;
    dialog.title = &title;
    ui::label(rt, card, "How many stars would you give us?", {0.5f, 0.5f}, {0.0f, 170.0f}, {840.0f, 80.0f}, 44.0f);

    for (int i = 0; i < kStars; ++i) {
        // Centres the row on the card: with five stars of 130 and gaps of 20, x runs -300, -150,
        // 0, 150, 300.
        const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * (kStarSize + 20.0f);
        engine::Button& star = ui::button(rt, card, "Star" + std::to_string(i), "", dialog.passiveStar.sprite,
                                          {0.5f, 0.5f}, {x, 30.0f}, {kStarSize, kStarSize});
        auto* image = star.entity().get<engine::Image>();
        image->color = dialog.passiveStar.colour;
        // Stars are added from left to right, so the position in this list equals the zero-based
        // index bound to the click below; the first star sends 0.
        dialog.stars.emplace_back(image);
        star.bind(dialog, "starsClicked", i);
    }

    engine::Entity& thanks = ui::panel(rt, card, "RateFinalPanel");
    ui::label(rt, thanks, "Thank you! Tell the store too.", {0.5f, 0.5f}, {0.0f, -100.0f}, {840.0f, 80.0f}, 44.0f);
    // Starts hidden; its line of text sits in the free strip between the stars and the buttons.
    thanks.setActive(false);
    dialog.finalPanel = &thanks;

    engine::Button& rate =
        ui::button(rt, card, "RateButton", "RATE", "button_green", {0.5f, 0.5f}, {-190.0f, -270.0f}, {340.0f, 150.0f});
    rate.bind(dialog, "rateInStoreClicked");
    dialog.rateButton = &rate;
    ui::button(rt, card, "LaterButton", "LATER", "button_orange", {0.5f, 0.5f}, {190.0f, -270.0f}, {340.0f, 150.0f})
        .bind(dialog, "laterBtnClicked");
    return root;
}

}  // namespace

// The name comes from the constant in PluginCallBackManager, so both sides keep using the same
// key.
engine::Prefab rateDialogTemplate() { return engine::Prefab(PluginCallBackManager::kRateDialogTemplate, build); }

}  // namespace velmora
