#include "game/screens/RewardPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/ui/NumberFormat.h"
#include "game/level/GameManager.h"
#include "game/screens/CreditCoins.h"
#include "game/screens/LevelCompleteScript.h"
#include "services/ads/AdController.h"
#include "services/analytics/AnalyticsManagerDrelvant.h"
#include "store/GameConstants.h"

namespace velmora {

int RewardPanel::position(float value) const {
    const int last = std::max(0, static_cast<int>(rewardVal.size()) - 1);
    const float rounded = std::nearbyint(value);  // the default rounding mode: halves to even
    if (!(rounded >= 0.0f)) return 0;
    return std::min(last, static_cast<int>(std::min(rounded, static_cast<float>(last))));
}

int RewardPanel::multiplierAt(float value) const {
    return rewardVal.empty() ? 0 : rewardVal[static_cast<std::size_t>(position(value))];
}

void RewardPanel::onEnable() {
    subscriptions().add(AdController::gaveRewardMethod, this, &RewardPanel::Reward);
    // A video that never came, or was closed early, must not leave the offer dead.
    subscriptions().add(AdController::noRewardedVideoMethod, this, &RewardPanel::rearm);
    subscriptions().add(AdController::cancelRewardedAdMethod, this, &RewardPanel::rearm);
    OnSliderValueChange();
}

void RewardPanel::onDisable() {
    // Subscriptions end with the component's enable; a request still open is forgotten, so a
    // video granted after the panel closed pays nothing.
    adRequested = false;
}

void RewardPanel::OnSliderValueChange() {
    if (!rewardSlider) return;
    const int m = multiplierAt(rewardSlider->value());
    if (rewardBtnTxt) rewardBtnTxt->text = "GET " + std::to_string(m) + "X";
    if (rewardTxt) rewardTxt->text = std::to_string(m * kCoinsPerStep);
}

void RewardPanel::setSweep(bool running) {
    if (engine::Tween* sweep = animSlider.get()) running ? sweep->resume() : sweep->pause();
}

void RewardPanel::RewardedAdRequest() {
    // Under the fade of the reload that leaves the screen, a video would pay a panel that is gone.
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->reloading()) return;
    AnalyticsManagerDrelvant::Instance().Event_Transitions(
        AnalyticsManagerDrelvant::Event_triggers::CoinsMultiplier_Reward_Clicked,
        AnalyticsManagerDrelvant::Event_State::Gameplay_Events);
    if (rewardBtn) rewardBtn->interactable = false;
    sliderVal = rewardSlider ? position(rewardSlider->value()) : 0;
    setSweep(false);
    runtime().emit("RewardedAdRequest", {{"position", sliderVal}, {"multiplier", multiplierAt(sliderVal)}});
    adRequested = true;
    if (AdController* ads = AdController::instance.get()) {
        ads->ShowAd(AdType::REWARDED);
    } else {
        rearm();  // no ad layer: nothing will ever answer
    }
}

void RewardPanel::rearm() {
    // Only the panel's own request re-arms it: another screen's failed video says nothing here.
    if (!adRequested) return;
    adRequested = false;
    if (rewardBtn) rewardBtn->interactable = true;
    setSweep(true);
}

void RewardPanel::Reward() {
    // Every granted video reaches every listening screen; only the one this panel asked for pays,
    // and only that one is reported as the multiplier's.
    if (!adRequested) return;
    adRequested = false;
    AnalyticsManagerDrelvant::Instance().Event_Transitions(
        AnalyticsManagerDrelvant::Event_triggers::CoinsMultiplier_Reward_Complete,
        AnalyticsManagerDrelvant::Event_State::Gameplay_Events);
    sliderVal = std::clamp<std::int32_t>(sliderVal, 0, static_cast<std::int32_t>(rewardVal.size()) - 1);
    if (rewardSlider) rewardSlider->setValueWithoutNotify(static_cast<float>(sliderVal));
    const int m = rewardVal[static_cast<std::size_t>(sliderVal)];
    const int amount = m * kCoinsPerStep;
    const int total = creditCoins(amount);
    runtime().emit("coinsCredited", {{"amount", amount}, {"total", total}, {"source", "multiplier"}});
    // The amount stays as it was, now as what was won: run down to 0 it read as coins taken away
    // while the balance had not moved.
    if (rewardBtnTxt) rewardBtnTxt->text = "GOT " + std::to_string(m) + "X";
    if (rewardTxt) rewardTxt->text = engine::formatInteger(amount, true);
    if (LevelCompleteScript* screen = levelScript.get()) screen->showCredit(amount);
}

void RewardPanel::CloseBtn() {
    if (GameManager* gm = GameManager::instance.get()) gm->OnButtonClicked();
    entity().setActive(false);
}

const engine::OpTable* RewardPanel::operations() const {
    static const engine::OpTable table = engine::OpTable::of<RewardPanel>({
        {"OnSliderValueChange", &RewardPanel::OnSliderValueChange},
        {"RewardedAdRequest", &RewardPanel::RewardedAdRequest},
        {"Reward", &RewardPanel::Reward},
        {"CloseBtn", &RewardPanel::CloseBtn},
    });
    return &table;
}

std::vector<engine::RequiredReference> RewardPanel::requiredReferences() const {
    return {{"rewardSlider", rewardSlider},
            {"rewardBtnTxt", rewardBtnTxt},
            {"rewardTxt", rewardTxt},
            {"rewardBtn", rewardBtn},
            {"rewardVal", !rewardVal.empty()}};
}

}  // namespace velmora
