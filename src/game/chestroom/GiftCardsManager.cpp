/*
 * Lets the player spend stored keys on turning cards over. A tap takes one key and settles the
 * prize in the store first, then starts a flip that only displays it: the picture changes past the
 * halfway point and the coin text is refreshed at the end. The prize in data, skinIndex and
 * currentCard is shared between those stages, and isAnimating keeps a second tap from overwriting
 * it meanwhile. When the keys or the locked cards run out, the ways on appear; a watched video
 * reports back through the AdController events and refills the keys.
 */
#include "game/chestroom/GiftCardsManager.h"

#include <algorithm>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CardFlip.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClipPlayer.h"
#include "game/level/GameManager.h"
#include "game/screens/CreditCoins.h"
#include "services/ads/AdController.h"
#include "store/FootballData.h"
#include "store/GameConstants.h"
#include "store/MoveFigures.h"

namespace velmora {

namespace {

// Does nothing for an unset handle, so callers need no check of their own.
void show(engine::Handle<engine::Entity>& e, bool visible) {
    if (e) e->setActive(visible);
}

}  // namespace

void GiftCardsManager::onEnable() {
    if (coinTxt) coinTxt->text = engine::formatInteger(GameConstants::GetCoins());
    unlocked = 0;
    // Rotate holds this flag for the length of a flip; clearing it here lets a new visit accept
    // taps.
    isAnimating = false;
    // AdBtnClick takes no result from ShowAd: the outcome of a video arrives through these two
    // events.
    subscriptions().add(AdController::gaveRewardMethod, this, &GiftCardsManager::AdReward);
    subscriptions().add(AdController::noRewardedVideoMethod, this, &GiftCardsManager::NoadAvailable);
    showCaption();
    const int keys = GameConstants::GetCollectedRewardKeys();
    // Lights the last icons of the row, one per key. With 3 icons and 2 keys, icon 0 tests 3 <= 2
    // and stays dark, while icons 1 and 2 test 2 <= 2 and 1 <= 2 and show. OnBtnClick relies on
    // this order when it hides one.
    for (std::size_t i = 0; i < keysImage.size(); ++i)
        if (keysImage[i]) keysImage[i]->setActive(static_cast<int>(keysImage.size() - i) <= keys);
    runtime().emit("GiftCardsOpened", {{"keys", keys}, {"cards", lockedCards()}});
    // Has to follow showCaption, which turns the caption on; offerWaysOn turns it off again.
    if (keys <= 0 || lockedCards() == 0) offerWaysOn();
}

int GiftCardsManager::lockedCards() const {
    return static_cast<int>(std::count_if(rewardCards.begin(), rewardCards.end(),
                                          [](const RewardCard& c) { return c._status == cardState::locked; }));
}

void GiftCardsManager::showCaption() {
    if (!keysTxt) return;
    keysTxt->text = "CHOSE " + std::to_string(GameConstants::GetCollectedRewardKeys()) + " CHEST";
    keysTxt->entity().setActive(true);
}

void GiftCardsManager::OnBtnClick(int index) {
    if (index < 0 || index >= static_cast<int>(rewardCards.size())) return;
    const int k = GameConstants::GetCollectedRewardKeys();
    // A card turns once, one flip runs at a time and a key must be left; a tap that fails any of
    // these changes nothing.
    if (rewardCards[static_cast<std::size_t>(index)]._status == cardState::unlocked || isAnimating || k <= 0) return;
    // openCard, ChangeCard and GiveReward find their card through this member, so it is set before
    // any of them runs.
    currentCard = index;
    // The first icon still lit, worked out from the count before the spend: 3 icons with 2 keys
    // give icon 1. With more keys than icons, say 5 for 3, the result is -2 and no icon is hidden.
    const int icon = static_cast<int>(keysImage.size()) - k;
    if (icon >= 0 && icon < static_cast<int>(keysImage.size())) show(keysImage[static_cast<std::size_t>(icon)], false);
    {
        // The key and the prize it buys commit together at the tap; the flip only shows the
        // prize, so a quit or a crash during it loses neither.
        auto move = GameConstants::writeGroup("giftCard");
        move.note({MoveFigures::keysSpent, 1});
        move.note({MoveFigures::prizes, 1});
        GameConstants::SetCollectedRewardKeys(k - 1);
        // Fills data and, for a football, savedData and skinIndex. payPrize reads all of these, so
        // the two calls cannot change places.
        drawPrize();
        payPrize(move);
    }
    runtime().emit("keysCredited", {{"keys", GameConstants::GetCollectedRewardKeys()}});
    showCaption();
    openCard();
}

void GiftCardsManager::openCard() {
    ++unlocked;
    RewardCard& card = rewardCards[static_cast<std::size_t>(currentCard)];
    // Set before the check below, because lockedCards counts by status: on the last card it must
    // already answer 0.
    card._status = cardState::unlocked;
    // The buttons therefore appear at the tap that spends the last key, while that card is still
    // turning.
    if (GameConstants::GetCollectedRewardKeys() <= 0 || lockedCards() == 0) offerWaysOn();
    if (card.giftImage)
        if (auto* idle = card.giftImage->entity().get<engine::UiClipPlayer>()) idle->setEnabled(false);
    startRoutine(Rotate(kFlip, currentCard, &GiftCardsManager::ChangeCard, &GiftCardsManager::GiveReward));
}

void GiftCardsManager::offerWaysOn() {
    if (keysTxt) keysTxt->entity().setActive(false);
    // A refill is only worth a video while a card is left to turn with it: with nine cards and
    // three keys that is two refills, and a visit begun with fewer keys gets as many as it needs.
    const bool refill = lockedCards() > 0;
    show(adBtn, refill);
    show(nothanks, true);
    runtime().emit("panelShown",
                   {{"panel", nothanks ? nothanks->name() : std::string("nothanks")}, {"refill", refill}});
}

engine::Routine GiftCardsManager::Rotate(double duration, int cardIndex, void (GiftCardsManager::*onHalf)(),
                                         void (GiftCardsManager::*onDone)()) {
    isAnimating = true;
    // The turn is measured from this component's own rotation, not the card's, and is never
    // written back to it.
    const glm::quat from = transform().localRotation();
    const glm::quat target = engine::CardFlip::halfTurn(from);
    engine::Handle<engine::Image> card = rewardCards[static_cast<std::size_t>(cardIndex)].cardImage;
    // UI is drawn flat: the turn reaches the screen as the card's width (never a mirror image),
    // and the card's own transform keeps its flat z turn.
    auto turnTo = [&card](const glm::quat& q) {
        if (!card) return;
        if (auto* rect = card->entity().get<engine::RectTransform>()) rect->across = engine::CardFlip::across(q);
    };
    double t = 0.0;
    bool halfDone = false;
    // With a duration of 1 s and frames of 0.25 s, poses are drawn at t = 0, 0.25, 0.5 and 0.75.
    // The halfway step needs t strictly above 0.5, so it runs in the 0.75 pass, after the wait for
    // the next frame.
    while (t < duration) {
        turnTo(engine::CardFlip::towards(from, target, static_cast<float>(t / duration)));
        co_await engine::nextFrame();
        if (t > duration / 2.0 && !halfDone) {
            halfDone = true;
            (this->*onHalf)();
        }
        t += runtime().time().delta;
    }
    // Flat and face up: the last frame's pose would leave it a hair short of the half turn.
    turnTo(target);
    (this->*onDone)();
    // Cleared after onDone, so GiveReward still reads this card's prize and not that of a later
    // tap.
    isAnimating = false;
}

void GiftCardsManager::drawPrize() {
    // The upper end is left out: r runs from 0 to 5, and the amount below from 10 to 20.
    const int r = runtime().random().range(0, 6);
    data.rewardItem = r == 2 ? RewardItemType::skin : RewardItemType::cash;
    // Drawn for a football as well, since the prize may fall back to coins at the end and then
    // needs an amount.
    data.amount = runtime().random().range(10, 21);
    if (data.rewardItem != RewardItemType::skin) return;
    savedData = std::make_unique<FootballData>();
    // Takes the lowest position not yet owned, starting past football 0: with 1 and 2 owned,
    // skinIndex becomes 3.
    for (int i = 1; i < static_cast<int>(customData.size()); ++i) {
        if (savedData->GetData(i) == 0) {
            skinIndex = i;
            return;
        }
    }
    // Every football is owned already: the coins drawn with it are the prize.
    data.rewardItem = RewardItemType::cash;
}

void GiftCardsManager::payPrize(engine::SettingsWriteGroup& move) {
    if (data.rewardItem == RewardItemType::skin) {
        // Stores 1 for owned; the search in drawPrize looks for 0 and passes this football over
        // from now on.
        savedData->SetData(skinIndex, 1);
        move.note({MoveFigures::owned, GameConstants::itemKey(GameConstants::footballs, skinIndex)});
        return;
    }
    creditCoins(data.amount);
}

void GiftCardsManager::ChangeCard() {
    RewardCard& card = rewardCards[static_cast<std::size_t>(currentCard)];
    if (card.cardImage) card.cardImage->sprite = cardFaceSprite;
    if (card.giftTxt) {
        card.giftTxt->text = "X" + std::to_string(data.amount);
        card.giftTxt->entity().setActive(true);
    }
    auto picture = [&card](const std::string& sprite) {
        if (!card.giftImage) return;
        card.giftImage->entity().setActive(true);
        // The sprite goes in before setNativeSize so that the size follows the new picture.
        card.giftImage->sprite = sprite;
        card.giftImage->setNativeSize();
    };
    if (data.rewardItem == RewardItemType::skin) {
        picture(customData[static_cast<std::size_t>(skinIndex)]);
        if (card.giftTxt) card.giftTxt->entity().setActive(false);
    } else {
        picture(cashSprite);
        if (auto* rect = card.giftImage ? card.giftImage->entity().get<engine::RectTransform>() : nullptr)
            rect->anchoredPosition = {0.0f, 20.0f};
    }
    runtime().emit("ChangeCard", {{"card", currentCard},
                                  {"prize", data.rewardItem == RewardItemType::skin ? "skin" : "cash"},
                                  {"amount", data.amount}});
}

void GiftCardsManager::GiveReward() {
    // Paid at the tap; the end of the flip shows it.
    if (data.rewardItem == RewardItemType::skin) {
        runtime().emit("footballUnlocked", {{"football", skinIndex}});
        return;
    }
    // Read back from the store, which payPrize has already credited; adding the amount here would
    // count it twice.
    const int total = GameConstants::GetCoins();
    if (coinTxt) coinTxt->text = engine::formatInteger(total);
    runtime().emit("coinsCredited", {{"amount", data.amount}, {"total", total}, {"card", currentCard}});
}

void GiftCardsManager::AdBtnClick() {
    if (AdController* ads = AdController::instance.get()) {
        ads->ShowAd(AdType::REWARDED);
    } else {
        // With no ad controller the player sees the same notice as when no video is available.
        NoadAvailable();
    }
}

void GiftCardsManager::AdReward() {
    {
        auto move = GameConstants::writeGroup("keyRefill");
        move.note({MoveFigures::keysGranted, kRefillKeys});
        // Sets the count instead of adding to it. The refill button shows only while cards are
        // left, which offerWaysOn reaches with the keys at 0, so both come to 3.
        GameConstants::SetCollectedRewardKeys(kRefillKeys);
    }
    runtime().emit("keysCredited", {{"keys", GameConstants::GetCollectedRewardKeys()}, {"granted", kRefillKeys}});
    show(adBtn, false);
    show(nothanks, false);
    showCaption();
    for (auto& key : keysImage) show(key, true);
}

void GiftCardsManager::NoadAvailable() { show(noadAvailabel, true); }

void GiftCardsManager::Nothanks() {
    // Switched off first so that a second tap during the fade cannot ask for another reload.
    if (nothanks)
        if (auto* button = nothanks->get<engine::Button>()) button->interactable = false;
    // The game's one reload: it fades out at once, waits 1 s of game time and loads the scene
    // again; the stored level is the one the level-complete screen advanced to.
    GameManager::ReloadLevel(runtime());
}

const engine::OpTable* GiftCardsManager::operations() const {
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid.
    static const engine::OpTable table = engine::OpTable::of<GiftCardsManager>({
        {"OnBtnClick", &GiftCardsManager::OnBtnClick},
        {"AdBtnClick", &GiftCardsManager::AdBtnClick},
        {"AdReward", &GiftCardsManager::AdReward},
        {"NoadAvailable", &GiftCardsManager::NoadAvailable},
        {"Nothanks", &GiftCardsManager::Nothanks},
        {"ChangeCard", &GiftCardsManager::ChangeCard},
        {"GiveReward", &GiftCardsManager::GiveReward},
    });
    return &table;
}

std::vector<engine::RequiredReference> GiftCardsManager::requiredReferences() const {
    // The lists are only checked for not being empty. An unset handle inside one still passes,
    // which is why the code above tests card and icon handles before using them.
    return {{"rewardCards", !rewardCards.empty()},
            {"keysTxt", keysTxt},
            {"keysImage", !keysImage.empty()},
            {"adBtn", adBtn},
            {"nothanks", nothanks},
            {"coinTxt", coinTxt},
            {"noadAvailabel", noadAvailabel}};
}

}  // namespace velmora
