/*
 * Builds a swept bar of multiplier segments with a button beside it, and hands their parts to a
 * RewardPanel by pointer. The multipliers are copied from the look into the panel first and the
 * bar is drawn from that copy, so the figures on screen and the panel's values share one order. An
 * endless tween then drives the slider, whose change event calls the panel.
 */
#include "scenes/ui/MultiplierPanel.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ChestRoomLook.h"
#include "game/screens/LevelCompleteScript.h"
#include "game/screens/RewardPanel.h"
#include "scenes/ui/ShadowedLabel.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// One row: the bar on the left, the button on the right.
constexpr glm::vec2 kBar{420.0f, 56.0f};
// On the 860-wide root the bar spans -425 to -5 and the button 10 to 410, which leaves a gap of 15
// units; widening either one means moving its centre too.
constexpr glm::vec2 kBarAt{-215.0f, 0.0f};
constexpr glm::vec2 kButton{400.0f, 104.0f};
constexpr glm::vec2 kButtonAt{210.0f, 0.0f};

// Needs at least one value, since the segment width divides by the count and the slider's top is
// the count minus one. With five values a segment is 84 wide and the centres fall at -168, -84, 0,
// 84 and 168.
engine::Slider& sweepBar(engine::Runtime& rt, engine::Entity& root, const std::vector<std::int32_t>& values) {
    engine::Image& bar = ui::image(rt, root, "MultiplierSlider", "", kCentre, kBarAt, kBar, {0.08f, 0.1f, 0.2f, 0.9f});
    const float segment = kBar.x / static_cast<float>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float x = -kBar.x / 2.0f + segment * (static_cast<float>(i) + 0.5f);
        // The ends pay most: brighter segments there.
        const float shade = 0.25f + 0.12f * static_cast<float>(values[i]);
        ui::image(rt, bar.entity(), "Segment" + std::to_string(i), "", kCentre, {x, 0.0f},
                  {segment - 6.0f, kBar.y - 10.0f}, {shade, 0.55f * shade, 0.1f, 1.0f})
            .raycastTarget = false;
        ui::label(rt, bar.entity(), std::to_string(values[i]) + "X", kCentre, {x, 0.0f}, {segment, kBar.y}, 32.0f)
            .bold = true;
    }
    // The marker frames the segment under it (its middle is open, so the figure shows through),
    // and travels between the first and the last segment's centres: at either end it lies on
    // its segment, not half off the bar.
    engine::Entity& track = rt.create("MarkerTrack", &bar.entity());
    // One segment narrower than the bar: 420 - 84 = 336, so the track runs from -168 to 168, the
    // outer centres.
    track.add<engine::RectTransform>().place(kCentre, {0.0f, 0.0f}, {kBar.x - segment, kBar.y});
    engine::Image& mark =
        ui::decoration(rt, track, "Marker", "slider_mark", {0.0f, 0.5f}, {0.0f, 0.0f}, {segment, kBar.y});
    auto& slider = bar.entity().add<engine::Slider>();
    // Slider values are positions in the list, so 2 is the centre of the third segment.
    slider.minValue = 0.0f;
    slider.maxValue = static_cast<float>(values.size() - 1);
    slider.interactable = false;  // the sweep moves it, never the pointer
    slider.handleRect = mark.entity().get<engine::RectTransform>();
    return slider;
}

}  // namespace

RewardPanel& buildMultiplierPanel(engine::Runtime& rt, engine::Entity& parent, glm::vec2 at,
                                  LevelCompleteScript& screen, const ChestRoomLook& look) {
    engine::Entity& root = ui::panel(rt, parent, "MultiplierPanel");
    root.get<engine::RectTransform>()->place(kCentre, at, {860.0f, 110.0f});
    auto& panel = root.add<RewardPanel>();
    panel.rewardVal.assign(look.multipliers.begin(), look.multipliers.end());
    panel.levelScript = &screen;

    engine::Slider& slider = sweepBar(rt, root, panel.rewardVal);
    panel.rewardSlider = &slider;
    slider.onValueChanged.add(&panel, [&panel](float) { panel.OnSliderValueChange(); });

    engine::Button& button = ui::button(rt, root, "MultiplierBtn", "", "button_orange", kCentre, kButtonAt, kButton);
    ui::image(rt, button.entity(), "Icon", "video", kCentre, {-150.0f, 0.0f}, {64.0f, 64.0f}).raycastTarget = false;
    engine::Text& caption = ui::label(rt, button.entity(), "GET 5X", kCentre, {-30.0f, 0.0f}, {170.0f, 90.0f}, 48.0f);
    caption.bold = true;
    engine::Text& amount =
        ui::label(rt, button.entity(), "750", kCentre, {95.0f, 0.0f}, {100.0f, 90.0f}, 40.0f, {1.0f, 0.9f, 0.4f, 1.0f});
    amount.bold = true;
    amount.alignment = engine::TextAlign::Right;
    ui::image(rt, button.entity(), "Coin", "coin", kCentre, {170.0f, 0.0f}, {44.0f, 44.0f}).raycastTarget = false;
    // The method is named as text, so renaming it in RewardPanel needs the same change here.
    button.bind(panel, "RewardedAdRequest");
    panel.rewardBtn = &button;
    panel.rewardBtnTxt = &caption;
    panel.rewardTxt = &amount;

    // The callback tests its handle, so a step that comes after the slider is gone does nothing.
    engine::Tween& sweep = engine::Tweens::value(
        rt, slider.minValue, slider.maxValue, look.sweepSeconds,
        [s = engine::Handle<engine::Slider>(&slider)](float v) mutable {
            if (s) s->setValue(v);
        },
        &slider);
    // Yoyo turns the sweep round at each end; a restart would make the marker jump from the last
    // segment to the first.
    sweep.setEase(engine::Ease::Linear).setLoops(-1, engine::LoopMode::Yoyo);
    panel.animSlider = sweep.handle();
    return panel;
}

}  // namespace velmora
