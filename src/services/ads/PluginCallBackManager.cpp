/*
 * Turns the ad controller's reward decision into the one game event that pays it out. The game
 * leaves a slot number in GameConstants::RewardAdIndex; when the controller reports a reward,
 * GaveReward looks that slot up in a fixed table and raises its event. The same component opens
 * the rate dialog on the controller's review event and offers loading the next scene as a named
 * operation.
 */
#include "services/ads/PluginCallBackManager.h"

#include <algorithm>
#include <array>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "services/ads/AdController.h"
#include "services/engagement/NativeAndroidRateDialogListener.h"
#include "store/GameConstants.h"

namespace {

using engine::Log;
using Hub = PluginCallBackManager;

// Slot number to event: the slots do not follow the order the events are declared in.
const std::array<engine::Event<>*, Hub::kSlotCount>& slotTable() {
    // An entry's position, counted from 0, is its slot number, so inserting or moving one sends
    // rewards to the wrong event: slot 12 is CoinsRewardAdComplete_. Slots 10 and 16 share
    // RewardNotEnoughCoins_.
    static const std::array<engine::Event<>*, Hub::kSlotCount> table = {
        &Hub::fireRewardAdComplete_,
        &Hub::Score2xRewardAdComplete_,
        &Hub::SkipLevelRewardAdComplete_,
        &Hub::ContinueRewardAdComplete_,
        &Hub::CostumeRewardAdComplete_,
        &Hub::SkipLevelRewardAdCompleteInGameplay_,
        &Hub::FireballRewardAdComplete_,
        &Hub::CustomizationUnlockRewardAdComplete_,
        &Hub::ChestBoxKeys3xRewardAdComplete_,
        &Hub::RewardKickRewardAdComplete_,
        &Hub::RewardNotEnoughCoins_,
        &Hub::FortuneWheelRewardAdComplete_,
        &Hub::CoinsRewardAdComplete_,
        &Hub::DiamondsRewardAdComplete_,
        &Hub::CoinsRewardAdComplete2_,
        &Hub::DiamondsRewardAdComplete2_,
        &Hub::RewardNotEnoughCoins_,
        &Hub::RewardNotEnoughDiamonds_,
        &Hub::InGameFootballRewardAdComplete_,
        &Hub::KitRewardAdComplete_,
        &Hub::worldCupUnlockRewordComplete_,
        &Hub::WorldCupRematchRewordComplete_,
        &Hub::multiplayerUnlockRewordComplete_,
        &Hub::OfflineEarningClaim2x_,
        &Hub::CoinRewardClaim2x_,
        &Hub::NewUserReward_,
        &Hub::MultiplierReward_,
        &Hub::ChampionsLeagueUnlockRewordComplete_,
        &Hub::WomensLeagueUnlockRewordComplete_,
        &Hub::GiveFreeCoinsInCusotmizationReward_,
        &Hub::CoinsRewardAdComplete3_,
        &Hub::fillBarReward_,
        &Hub::ClaimDailyReward_,
        &Hub::DiamondsRewardShopAdComplete_,
        &Hub::FreeCurrencyCoinsOffers1_,
        &Hub::FreeCurrencyEnergyOffers1_,
        &Hub::FlyingFreeReward_,
        &Hub::InGameGift_,
        &Hub::KitRewardAdComplete2_,
        &Hub::KitRewardAdComplete3_,
    };
    return table;
}

}  // namespace

// Valid slots run from 0 to kSlotCount - 1; anything else gives null, which GaveReward treats as
// nothing to pay.
engine::Event<>* PluginCallBackManager::eventForSlot(int slot) {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return slotTable()[static_cast<std::size_t>(slot)];
}

std::vector<engine::Event<>*> PluginCallBackManager::rewardEvents() {
    std::vector<engine::Event<>*> out;
    // An event that serves two slots is listed once, at its first position, so a caller going
    // through the list meets it a single time.
    for (engine::Event<>* event : slotTable())
        if (std::find(out.begin(), out.end(), event) == out.end()) out.push_back(event);
    return out;
}

void PluginCallBackManager::resetProcessState() {
    // The events are static, so handlers from before the reset would otherwise still be called.
    for (engine::Event<>* event : rewardEvents()) event->clear();
    instance = nullptr;
}

namespace {
const engine::ProcessState::Registration kProcessState("PluginCallBackManager",
                                                       &PluginCallBackManager::resetProcessState);
}  // namespace

const engine::OpTable* PluginCallBackManager::operations() const {
    static const engine::OpTable table = engine::OpTable::of<PluginCallBackManager>({
        {"LoadScene", &PluginCallBackManager::LoadScene},
    });
    return &table;
}

void PluginCallBackManager::onWake() {
    if (!instance) instance = this;
}

void PluginCallBackManager::onEnable() {
    // These are the controller's static events; without the first of them an earned reward would
    // never reach its slot.
    subscriptions().add(AdController::gaveRewardMethod, this, &PluginCallBackManager::GaveReward);
    subscriptions().add(AdController::noRewardedVideoMethod, this, &PluginCallBackManager::NoRewardedVideo);
    subscriptions().add(AdController::reviewDialogMethod, this, &PluginCallBackManager::promptReviewDialog);
}

void PluginCallBackManager::GaveReward() {
    Log::info("Gave Rewards");
    // Read when the reward arrives, not when the ad was requested, so the requester must set the
    // slot beforehand and leave it alone until the request ends.
    const int slot = velmora::GameConstants::RewardAdIndex;
    engine::Event<>* event = eventForSlot(slot);
    // With nobody listening nothing is emitted either, so a rewardSlot entry means that at least
    // one handler was there to pay the reward.
    if (!event || !event->hasHandlers()) return;
    // Emitted before the handlers run, so the slot is on record ahead of whatever they do.
    runtime().emit("rewardSlot", {{"slot", slot}});
    event->raise();
}

void PluginCallBackManager::NoRewardedVideo() { Log::info("No Rewards"); }

void PluginCallBackManager::promptReviewDialog() {
    Log::info("Rate event called");
    // A second request while the dialog is up would put another copy on top of it.
    if (NativeAndroidRateDialogListener::open()) {
        Log::info("The rate dialog is already open");
        return;
    }
    const engine::Prefab dialog = runtime().resources().load(kRateDialogTemplate);
    // A missing template costs only the dialog: it is logged and the game goes on.
    if (!dialog) {
        Log::warning("No rate dialog template \"" + kRateDialogTemplate + "\"; no dialog shown");
        return;
    }
    dialog.instantiate(runtime());
}

void PluginCallBackManager::LoadScene() {
    Log::info("Scene Loading");
    // Scenes follow each other by index: from active scene 1 this loads scene 2.
    runtime().loadSceneAsync(runtime().activeSceneIndex() + 1);
}
