/*
 * Runs a room where each chest opened costs one key and pays coins. Enabling the room loads the
 * stored key count into keysCollected, closes every chest again and hides both the Continue and
 * the extra-keys button. A chest press then hides the chest, shows the reward under it, credits
 * the coins and saves the lowered key count, after which settle decides whether play goes on or
 * the way out appears. A rewarded video can refill the keys and send the player back to the
 * chests. The handlers share keysCollected, PressedBoxNumber and Key3XButtonPressed, so the order
 * in which they are set matters.
 */
#include "game/chestroom/ChestRoomMenumanager.h"

#include <algorithm>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClipPlayer.h"
#include "game/screens/CreditCoins.h"
#include "services/ads/AdController.h"
#include "services/ads/PluginCallBackManager.h"
#include "store/GameConstants.h"
#include "store/MoveFigures.h"

namespace velmora {

namespace {

void setInteractable(engine::Entity* e, bool value) {
    if (!e) return;
    if (auto* button = e->get<engine::Button>()) button->interactable = value;
}

void playClip(engine::Entity* e, const std::string& clip) {
    if (!e) return;
    if (auto* player = e->get<engine::UiClipPlayer>()) clip.empty() ? player->play() : player->play(clip);
}

// Gives null for a null parent or a child that does not exist, so callers can test the result
// alone and a reward built with fewer children still works.
engine::Entity* childAt(engine::Entity* e, std::size_t i) {
    if (!e || e->children().size() <= i) return nullptr;
    return e->children()[i];
}

}  // namespace

// The order counts: keys are loaded before the icons are drawn from them, and the chests are made
// active and pressable before closedChests is read for the event and for the no-moves check.
void ChestRoomMenumanager::onEnable() {
    if (AdController* ads = AdController::instance.get()) {
        ads->HideBannerAd(BannerAdTypes::Mrec);
        ads->ShowBannerAd(BannerAdTypes::BANNER);
    }
    keysCollected = GameConstants::GetCollectedRewardKeys();
    UpdateCollectedKeys();
    EnableDisableContinueButton(false);
    Key3XButtonPressed = false;
    EnableDisbaleKeys3xButton(false);
    EnableAllChestBoxes();
    engine::Log::info("Coins will be shown in best reward");
    if (BestRewardImage) BestRewardImage->sprite = CoinSprite;
    subscriptions().add(PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_, this,
                        &ChestRoomMenumanager::give3xKeysReward);
    subscriptions().add(AdController::noRewardedVideoMethod, this, &ChestRoomMenumanager::videoFailed);
    subscriptions().add(AdController::cancelRewardedAdMethod, this, &ChestRoomMenumanager::videoFailed);
    runtime().emit("ChestRoomOpened", {{"keys", keysCollected}, {"chests", closedChests()}});
    // Entered without a key to spend (or with no chest to spend it on): nothing here but the way out.
    if (keysCollected <= 0 || closedChests() == 0) EnableDisableContinueButton(true);
}

void ChestRoomMenumanager::onDisable() {
    engine::Log::error("Disabling chest box");
    if (AdController* ads = AdController::instance.get()) ads->HideBannerAd(BannerAdTypes::BANNER);
}

// Counts the chests that can still be opened: active, and with a button that is interactable. A
// box without a Button component counts as closed, while null entries are skipped.
int ChestRoomMenumanager::closedChests() const {
    int n = 0;
    for (const auto& box : BoxArray) {
        if (!box || !box->activeSelf()) continue;
        const auto* button = box->get<engine::Button>();
        if (!button || button->interactable) ++n;
    }
    return n;
}

// Spends one key on one chest. The range check here is what lets the helpers below index BoxArray
// by PressedBoxNumber without testing it again. The chest is hidden before settle runs, so it no
// longer counts as closed there.
void ChestRoomMenumanager::OnClickChestBox(int boxNumber) {
    if (boxNumber < 0 || boxNumber >= static_cast<int>(BoxArray.size())) return;
    engine::Entity* box = BoxArray[static_cast<std::size_t>(boxNumber)].get();
    // An opened chest is hidden and inert; a press that still reaches it buys nothing.
    if (!box || !box->activeSelf()) return;
    const int k = keysCollected;
    if (k <= 0) return;
    PressedBoxNumber = boxNumber;
    const bool offerUsedUp = Key3XButtonPressed;  // read before the first-visit rule may set it
    openPressedChest();
    {
        // The prize, the key it costs and the first-visit flag commit as one: a crash between
        // them would pay a prize and keep its key.
        auto move = GameConstants::writeGroup("chest");
        move.note({MoveFigures::keysSpent, 1});
        move.note({MoveFigures::prizes, 1});
        ShowUnlockedRewardAfterChestPress();
        // The count must drop before disableKeys, which uses the new value both as the icon to
        // hide and as the number to save.
        keysCollected = k - 1;
        disableKeys();
    }
    settle(!offerUsedUp);
}

// Does nothing while a key and a closed chest both remain. Otherwise it schedules Continue, and
// may offer more keys beside it. For example, spending the last key with 8 chests closed brings up
// Continue, but with no chest left the offer stays hidden.
void ChestRoomMenumanager::settle(bool offerMoreKeys) {
    const int closed = closedChests();
    if (keysCollected > 0 && closed > 0) return;
    BoxIdleAnimationPlay();
    EnableDisableContinueButton(true);
    // More keys only help while a chest is left to open with them.
    if (keysCollected <= 0 && offerMoreKeys && !Key3XButtonPressed && closed > 0) EnableDisbaleKeys3xButton(true);
}

// Needs PressedBoxNumber to be a valid index already. The chest is made inert as well as hidden,
// and closedChests leaves it out on either ground.
void ChestRoomMenumanager::openPressedChest() {
    engine::Entity* box = BoxArray[static_cast<std::size_t>(PressedBoxNumber)].get();
    playClip(box, kOpenClip);
    setInteractable(box, false);
    DisableChestBox();
    EnableRewardImage();
}

void ChestRoomMenumanager::DisableChestBox() {
    engine::Entity* box = BoxArray[static_cast<std::size_t>(PressedBoxNumber)].get();
    if (!box) return;
    engine::Log::info("Disabling Chest Box " + box->name());
    box->setActive(false);
}

void ChestRoomMenumanager::EnableRewardImage() {
    if (PressedBoxNumber >= static_cast<int>(RewardUnderBoxArray.size())) return;
    engine::Entity* under = RewardUnderBoxArray[static_cast<std::size_t>(PressedBoxNumber)].get();
    if (!under) return;
    engine::Log::info("Enabling reward under chest " + std::to_string(PressedBoxNumber));
    under->setActive(true);
    engine::Log::info("Reward shown: " + under->name());
}

// Draws the coin amount, fills in the reward entity and credits the coins. The reward's children
// are used by position: 0 is the picture, 1 the amount text, 2 an item that gets hidden. Missing
// children are skipped, and the coins are credited all the same.
void ChestRoomMenumanager::ShowUnlockedRewardAfterChestPress() {
    if (GameConstants::GetIsFirstChestRoomVisit() == "Yes") {
        Key3XButtonPressed = true;
        GameConstants::SetIsFirstChestRoomVisit("No");
    }
    const int r = runtime().random().range(0, 4);
    // The prize starts at 50 and grows in steps of 50: a draw of 0 pays 50, a draw of 2 pays 150.
    CoinsAmountReward = 50 + 50 * r;

    engine::Entity* under = PressedBoxNumber < static_cast<int>(RewardUnderBoxArray.size())
                                ? RewardUnderBoxArray[static_cast<std::size_t>(PressedBoxNumber)].get()
                                : nullptr;
    if (engine::Entity* picture = childAt(under, 0)) {
        // A picture that has no sprite set is left untouched. The native size is applied after the
        // swap so that it fits the coin sprite and not the one it replaces.
        if (auto* image = picture->get<engine::Image>(); image && !image->sprite.empty()) {
            image->sprite = CoinSprite;
            image->setNativeSize();
            picture->transform().setLocalScale(glm::vec3(1.0f));
            playClip(picture, "");
        }
    }
    if (engine::Entity* amount = childAt(under, 1)) {
        amount->setActive(true);
        if (auto* text = amount->get<engine::Text>()) text->text = std::to_string(CoinsAmountReward);
    }
    if (engine::Entity* item = childAt(under, 2)) item->setActive(false);

    const int total = creditCoins(CoinsAmountReward);
    runtime().emit("coinsCredited", {{"amount", CoinsAmountReward}, {"total", total}, {"chest", PressedBoxNumber}});
}

// Expects keysCollected to be lowered already. Going from 3 keys to 2 hides icon 2, the last one
// lit by UpdateCollectedKeys. With more keys than icons no icon changes, but the count is still
// saved.
void ChestRoomMenumanager::disableKeys() {
    if (keysCollected >= 0 && keysCollected < static_cast<int>(KeysArray.size())) {
        engine::Entity* key = KeysArray[static_cast<std::size_t>(keysCollected)].get();
        playClip(key, "");
        if (key) key->setActive(false);
    }
    GameConstants::SetCollectedRewardKeys(keysCollected);
    runtime().emit("keysCredited", {{"keys", GameConstants::GetCollectedRewardKeys()}});
}

void ChestRoomMenumanager::UpdateCollectedKeys() {
    // The icons show the keys held: a room entered with one key shows one.
    for (std::size_t i = 0; i < KeysArray.size(); ++i)
        if (engine::Entity* key = KeysArray[i].get()) key->setActive(static_cast<int>(i) < keysCollected);
}

void ChestRoomMenumanager::EnableAllChestBoxes() {
    for (auto& box : BoxArray) {
        if (!box) continue;
        box->setActive(true);
        setInteractable(box.get(), true);
        playClip(box.get(), kCallClip);
    }
}

void ChestRoomMenumanager::playOnClosedChests(const std::string& clip) {
    for (auto& box : BoxArray)
        if (box && box->activeSelf()) playClip(box.get(), clip);
}

void ChestRoomMenumanager::BoxIdleAnimationPlay() { playOnClosedChests(kIdleClip); }

void ChestRoomMenumanager::BoxScaleUpDownAnimationPlay() { playOnClosedChests(kCallClip); }

// The slot is set before the ad is requested, so a result that arrives at once already finds it.
// With no ad controller the request counts as failed straight away.
void ChestRoomMenumanager::OnClick3xKeysButton() {
    GameConstants::RewardAdIndex = kRewardSlot;
    runtime().emit("RewardRequests", {{"slot", kRewardSlot}});
    if (AdController* ads = AdController::instance.get()) {
        ads->ShowAd(AdType::REWARDED);
    } else {
        videoFailed();
    }
}

// Clears the slot only if this room's request holds it, leaving another requester's slot alone.
// The offer button is not touched, so the player can press it again.
void ChestRoomMenumanager::videoFailed() {
    // The slot must not stay set: the next granted video, whoever asked for it, would pay the keys.
    if (GameConstants::RewardAdIndex == kRewardSlot) GameConstants::RewardAdIndex = -1;
}

// Sets the key count to kTripleKeys rather than adding to it, and marks the offer as used so
// settle does not show it again during this visit.
void ChestRoomMenumanager::give3xKeysReward() {
    BoxScaleUpDownAnimationPlay();
    Key3XButtonPressed = true;
    if (Keys3xButton)
        if (auto* button = Keys3xButton->get<engine::Button>()) button->interactable = false;
    // Cancels a Continue button still waiting out its delay, which would otherwise appear while
    // there are keys to spend.
    EnableDisableContinueButton(false);
    keysCollected = kTripleKeys;
    UpdateCollectedKeys();
    GameConstants::RewardAdIndex = -1;
    runtime().emit("give3xKeysReward", {{"keys", keysCollected}, {"chests", closedChests()}});
    if (closedChests() == 0) EnableDisableContinueButton(true);
}

void ChestRoomMenumanager::OnClickContinueButton() { setInteractable(ContinueButton.get(), false); }

// Hiding takes effect at once, showing only after a delay. A pending show is stopped first in both
// cases, so two never run together and a repeated show starts the wait afresh.
void ChestRoomMenumanager::EnableDisableContinueButton(bool Value) {
    if (continueRoutine_) {
        stopRoutine(continueRoutine_);
        continueRoutine_ = 0;
    }
    if (Value) {
        continueRoutine_ = startRoutine(showContinueLater());
        return;
    }
    if (ContinueButton) ContinueButton->setActive(false);
    setInteractable(ContinueButton.get(), false);
}

engine::Routine ChestRoomMenumanager::showContinueLater() {
    co_await engine::waitSeconds(kContinueDelay);
    // The routine is about to end by itself, so its id is dropped here and a later call does not
    // try to stop a finished routine.
    continueRoutine_ = 0;
    if (!ContinueButton) co_return;
    ContinueButton->setActive(true);
    setInteractable(ContinueButton.get(), true);
    runtime().emit("panelShown", {{"panel", ContinueButton->name()}});
}

void ChestRoomMenumanager::EnableDisbaleKeys3xButton(bool Value) {
    if (!Keys3xButton) return;
    Keys3xButton->setActive(Value);
    setInteractable(Keys3xButton.get(), Value);
    if (Value) runtime().emit("panelShown", {{"panel", Keys3xButton->name()}});
}

// Maps operation names to the methods they run. The static table is built on the first call and
// shared by every instance.
const engine::OpTable* ChestRoomMenumanager::operations() const {
    static const engine::OpTable table = engine::OpTable::of<ChestRoomMenumanager>({
        {"OnClickChestBox", &ChestRoomMenumanager::OnClickChestBox},
        {"OnClick3xKeysButton", &ChestRoomMenumanager::OnClick3xKeysButton},
        {"give3xKeysReward", &ChestRoomMenumanager::give3xKeysReward},
        {"OnClickContinueButton", &ChestRoomMenumanager::OnClickContinueButton},
    });
    return &table;
}

// RewardUnderBoxArray must be as long as BoxArray because one chest number indexes both. Single
// array entries are not checked here, which is why the methods above test each one for null.
std::vector<engine::RequiredReference> ChestRoomMenumanager::requiredReferences() const {
    return {{"ContinueButton", ContinueButton},
            {"Keys3xButton", Keys3xButton},
            {"KeysArray", !KeysArray.empty()},
            {"BoxArray", !BoxArray.empty()},
            {"RewardUnderBoxArray", RewardUnderBoxArray.size() == BoxArray.size()},
            {"BestRewardImage", BestRewardImage}};
}

}  // namespace velmora
