#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

class LevelCompleteScript;

// The multiplier offer: a slider sweeps over five positions, each with a multiplier, and the
// button under it offers that multiplier of 150 coins for a rewarded video. Pressing freezes the
// sweep where it is; the granted video credits the frozen amount once, and the screen's balance
// shows it at once while coins fly to it.
class RewardPanel : public engine::Component {
  public:
    static constexpr int kCoinsPerStep = 150;

    std::vector<std::int32_t> rewardVal{5, 3, 2, 3, 5};  // the multiplier of each slider position
    engine::Handle<engine::Slider> rewardSlider;
    engine::Handle<engine::Text> rewardBtnTxt;  // "GET 5X"
    engine::Handle<engine::Text> rewardTxt;     // the coins the multiplier stands for
    engine::Handle<engine::Button> rewardBtn;
    engine::Handle<LevelCompleteScript> levelScript;  // the screen it sits on
    engine::TweenHandle animSlider;                   // the sweep, a looping tween of the slider's value
    std::int32_t sliderVal = 0;
    // A video this panel asked for is on its way: only that one pays, once.
    bool adRequested = false;

    // Halves go to the even neighbour (2.5 → 2, 3.5 → 4); the result is held to the positions
    // there are, so a slider set wider than the panel never reads past them.
    int position(float value) const;
    int multiplierAt(float value) const;

    void OnSliderValueChange();
    void RewardedAdRequest();
    void Reward();
    void CloseBtn();

    void onEnable() override;
    void onDisable() override;
    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    void rearm();
    void setSweep(bool running);
};

}  // namespace velmora
