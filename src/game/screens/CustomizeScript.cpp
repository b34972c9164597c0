/*
 * Runs the shop screen: it builds cards from the football list, reuses them for whichever tab is
 * open, and turns a click into a purchase, a video request, a message or an equip. PrepareCards
 * sets the state the other steps read, namely customization, playerData and currentMaterial, so it
 * must run before a card can be selected. Purchases and rewarded videos both end in SelectCard,
 * which writes the stored states, updates the cards and copies the look into the shared material.
 * Ad callbacks are matched to the shop's own request through videoPending_, videoFamily_ and
 * videoIndex_.
 */
#include "game/screens/CustomizeScript.h"

#include <algorithm>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/AudioManager.h"
#include "game/level/GameManager.h"
#include "services/ads/AdController.h"
#include "store/AnimationData.h"
#include "store/FootballData.h"
#include "store/GameConstants.h"
#include "store/KitData.h"
#include "store/MoveFigures.h"

namespace velmora {

namespace {

void show(const engine::Handle<engine::Entity>& e, bool visible) {
    if (e) e->setActive(visible);
}

// currentDataList returns a reference, so its "no items" answer has to be an object that outlives
// the call.
const std::vector<Data> kNoItems;

// The stored key family of a shop tab.
const std::string& storedFamily(CustomizeScript::CustomizationState state) {
    // These keys address the stored item states, while familyName gives the labels used in emitted
    // events. Football is also the fallback for a value outside the enum.
    switch (state) {
        case CustomizeScript::CustomizationState::kit: return GameConstants::kits;
        case CustomizeScript::CustomizationState::animation: return GameConstants::animation;
        case CustomizeScript::CustomizationState::football: break;
    }
    return GameConstants::footballs;
}

// Where slot 0..7 of a page sits: two rows of four, from the page's centre.
glm::vec2 slotPosition(int slot) {
    constexpr float kColumn = 236.0f, kRow = 318.0f;
    const int column = slot % 4, row = slot / 4;
    // Slot 5 is column 1, row 1, which gives x = (1 - 1.5) * 236 = -118 and y = (0.5 - 1) * 318 =
    // -159. The offsets 1.5 and 0.5 are the midpoints of four columns and two rows, so changing
    // either count means changing its offset too.
    return {(static_cast<float>(column) - 1.5f) * kColumn, (0.5f - static_cast<float>(row)) * kRow};
}

}  // namespace

const char* CustomizeScript::familyName(CustomizationState state) const {
    switch (state) {
        case CustomizationState::kit: return "kit";
        case CustomizationState::football: return "football";
        case CustomizationState::animation: return "animation";
    }
    return "unknown";
}

// The result follows customization, so a caller that changes tab must set that field before asking
// for the list. Missing data gives an empty list, which makes the index checks in ButtonClick and
// SelectCard reject every click.
const std::vector<Data>& CustomizeScript::currentDataList() const {
    if (!customizationData) return kNoItems;
    switch (customization) {
        case CustomizationState::kit: return customizationData->kitData;
        case CustomizationState::football: return customizationData->footballData;
        case CustomizationState::animation: return customizationData->animationData;
    }
    return kNoItems;
}

void CustomizeScript::muteAmbience(bool mute) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->muteGamePlaybg(mute);
}

void CustomizeScript::onEnable() {
    // The pitch's crowd would play under the shop's own music.
    muteAmbience(true);
    subscriptions().add(AdController::gaveRewardMethod, this, &CustomizeScript::Reward);
    subscriptions().add(AdController::cancelRewardedAdMethod, this, &CustomizeScript::videoEnded);
    subscriptions().add(AdController::noRewardedVideoMethod, this, &CustomizeScript::noVideo);
    // The preview is instantiated once and kept. onDisable only hides it, so later openings take
    // the else branch and the kit and footbal handles stay valid for PrepareCards to show or hide.
    if (!customizationGo) {
        if (customizationData && customizationData->customizationPrefab) {
            engine::Entity& preview = customizationData->customizationPrefab.instantiate(runtime());
            customizationGo = &preview;
            const auto& children = preview.children();
            if (!children.empty()) kit = children[0];
            if (children.size() > 1) footbal = children[1];
        }
    } else {
        customizationGo->setActive(true);
    }
    showCoins();
    // While cardList is empty there is nothing to dress, and onStart prepares the tab after making
    // the cards. On a later opening the cards exist, so the shop returns to the first football
    // page with states read afresh.
    if (!cardList.empty()) PrepareCards(CustomizationState::football);
}

void CustomizeScript::onStart() {
    showCoins();
    {
        // A fresh install's worn items, one of each family, land together.
        auto move = GameConstants::writeGroup("firstItems");
        GameConstants::SetFirstTimeKit();
        GameConstants::SetFirstTimeFootball();
        GameConstants::SetFirstTimeAnimation();
    }
    // The first worn items must be stored before this point, because PrepareCards reads each
    // card's state from the store. The cards in turn must exist before PrepareCards can dress
    // them.
    makeCards();
    PrepareCards(CustomizationState::football);
}

void CustomizeScript::onDisable() {
    muteAmbience(false);
    // Dropping the pending request means a reward that arrives after the shop has closed equips
    // nothing.
    videoPending_ = false;
    show(customizationGo, false);
}

void CustomizeScript::makeCards() {
    // bodyTrans must not be empty here: the page clamp below uses its size minus one, and -1
    // converted to size_t would index far outside the list.
    if (!customizationData || !card || bodyTrans.empty()) return;
    const auto count = static_cast<int>(customizationData->footballData.size());
    for (int i = 0; i < count; ++i) {
        // A list longer than the pages were built for piles its extra cards on the last page
        // rather than losing them.
        const auto page = static_cast<std::size_t>(std::min(i / kCardsPerPage, static_cast<int>(bodyTrans.size()) - 1));
        engine::Entity* parent = bodyTrans[page].get();
        if (!parent) continue;
        engine::Entity& e = card.instantiate(runtime(), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
        e.setName("Card" + std::to_string(i));
        if (auto* rect = e.get<engine::RectTransform>()) rect->anchoredPosition = slotPosition(i % kCardsPerPage);
        // The card's number is bound into its button, so ButtonClick receives the item index
        // whatever tab is open. The operation is looked up by name and has to match the entry in
        // operations().
        if (auto* button = e.get<engine::Button>()) button->bind(*this, "ButtonClick", i);
        // An instance without a CardScript still takes an entry, which is why the code that reads
        // cardList tests for null.
        cardList.emplace_back(e.get<CardScript>());
    }
}

// Rounds up to whole pages: with eight cards a page, 10 items give (10 + 7) / 8 = 2. The result is
// at least 1 even for an empty tab, because ShowPage clamps to pageCount() - 1 and std::clamp
// needs an upper bound no lower than 0. It is also held to the number of page bodies, since extra
// cards share the last one.
int CustomizeScript::pageCount() const {
    const int items = static_cast<int>(std::min(currentDataList().size(), cardList.size()));
    const int pages = std::max(1, (items + kCardsPerPage - 1) / kCardsPerPage);
    return std::min(pages, std::max(1, static_cast<int>(bodyTrans.size())));
}

void CustomizeScript::ShowPage(int page) {
    // The clamp lets NextPage and PreviousPage step blindly: a step past either end shows the same
    // page again.
    currentPage = std::clamp(page, 0, pageCount() - 1);
    for (std::size_t i = 0; i < bodyTrans.size(); ++i) show(bodyTrans[i], static_cast<int>(i) == currentPage);
    show(previousPageBtn, currentPage > 0);
    show(nextPageBtn, currentPage + 1 < pageCount());
    if (pageTxt) pageTxt->text = std::to_string(currentPage + 1) + " / " + std::to_string(pageCount());
}

void CustomizeScript::NextPage() { ShowPage(currentPage + 1); }
void CustomizeScript::PreviousPage() { ShowPage(currentPage - 1); }

// Switches the whole screen to one tab. The store, the material and the item list must all belong
// to the same family, so they are changed together here before any card is dressed. Selecting a
// card later relies on that match: a stale playerData would write the new item's state into the
// old family.
void CustomizeScript::PrepareCards(CustomizationState _customizeState) {
    customization = _customizeState;
    auto tabs = [this](bool kitTab) {
        if (kitBtnImage) kitBtnImage->sprite = kitTab ? selected : unSelected;
        if (footballBtnImage) footballBtnImage->sprite = kitTab ? unSelected : selected;
        if (animationBtnImage) animationBtnImage->sprite = unSelected;
    };
    switch (customization) {
        case CustomizationState::kit:
            playerData = std::make_unique<KitData>();
            show(kit, true);
            show(footbal, false);
            currentMaterial = customizationData ? customizationData->kitMaterial : nullptr;
            tabs(true);
            break;
        case CustomizationState::football:
            playerData = std::make_unique<FootballData>();
            show(kit, false);
            show(footbal, true);
            currentMaterial = customizationData ? customizationData->footballMaterial : nullptr;
            tabs(false);
            break;
        case CustomizationState::animation:
            // Celebrations have no look of their own: the preview keeps the last family shown.
            playerData = std::make_unique<AnimationData>();
            // A null material makes SelectCard skip the look, so equipping a celebration leaves
            // the ball and kit as they are.
            currentMaterial = nullptr;
            if (animationBtnImage) animationBtnImage->sprite = selected;
            if (kitBtnImage) kitBtnImage->sprite = unSelected;
            if (footballBtnImage) footballBtnImage->sprite = unSelected;
            break;
    }
    const std::vector<Data>& items = currentDataList();
    for (std::size_t i = 0; i < cardList.size(); ++i) {
        CardScript* c = cardList[i].get();
        if (!c) continue;
        // The card count comes from the football list, so a shorter tab has cards to spare. With
        // 12 cards and 9 items, cards 9 to 11 are switched off, and a longer tab switches them on
        // again.
        if (i >= items.size()) {
            c->EnableDisableCard(false);
            continue;
        }
        c->EnableDisableCard(true);
        const Data& d = items[i];
        c->PrepareCard(d.productSprit, std::to_string(d.price),
                       storedCardStatus(playerData->GetData(static_cast<int>(i))), d.productType);
    }
    currentIndex = -1;
    // This has to come after customization is set, because pageCount reads the open tab's list.
    // Going to page 0 also avoids staying on a page the new tab does not have.
    ShowPage(0);
    runtime().emit("PrepareCards", {{"tab", familyName(customization)}, {"items", static_cast<int>(items.size())}});
}

void CustomizeScript::prepareTab(int state) {
    // The number comes from outside as a plain int, so it is checked before the cast. A value out
    // of range is ignored without a sound.
    if (state < 0 || state > static_cast<int>(CustomizationState::animation)) return;
    BtnClickSound();
    PrepareCards(static_cast<CustomizationState>(state));
}

// The card's state decides first and the product type only matters for an item not yet owned. A
// worn item does nothing, an owned one is equipped, and the rest are bought, requested as a video
// or answered with a message. The state is the one the card last showed, so cards have to be kept
// in step with the store, as PrepareCards and SelectCard do.
void CustomizeScript::ButtonClick(int index) {
    const std::vector<Data>& items = currentDataList();
    if (index < 0 || index >= static_cast<int>(items.size()) || index >= static_cast<int>(cardList.size())) return;
    CardScript* c = cardList[static_cast<std::size_t>(index)].get();
    if (!c) return;
    // No mark for the card clicked: only the worn one is highlighted (its card does that itself),
    // so a card not afforded or not watched never looks chosen.
    currentIndex = index;
    const Data& d = items[static_cast<std::size_t>(index)];
    switch (c->GetCardStatus()) {
        case cardStatus::selected: return;
        case cardStatus::available: SelectCard(index); return;
        case cardStatus::not_Purchased: break;
    }
    switch (d.productType) {
        case ProductType::videoAd: requestVideo(index); break;
        case ProductType::gift: notify(d.info); break;
        case ProductType::purchaseAble: {
            const int coins = GameConstants::GetCoins();
            // An exact balance is enough: 100 coins buy an item priced 100 and leave 0.
            if (coins < d.price) {
                notify(kNotEnoughCoins);
                break;
            }
            // The coins and the item states of the purchase commit as one: a crash never takes the
            // price without the item.
            auto move = GameConstants::writeGroup("purchase");
            GameConstants::SetCoins(coins - d.price);
            move.note({MoveFigures::spend, d.price});
            move.note({MoveFigures::owned, GameConstants::itemKey(storedFamily(customization), index)});
            showCoins();
            runtime().emit("purchase", {{"family", familyName(customization)},
                                        {"item", index},
                                        {"price", d.price},
                                        {"coins", coins - d.price}});
            // Must stay inside the block while move is open, so that the write group in SelectCard
            // joins the purchase instead of committing on its own.
            SelectCard(index);
            break;
        }
        case ProductType::notOffered: break;
    }
}

void CustomizeScript::requestVideo(int index) {
    // The request is recorded before the ad is shown, so an answer that arrives during ShowAd is
    // already recognised. noVideo also depends on it, as it returns at once when nothing is
    // pending. The family and index are kept because the player may change tab before the video
    // ends.
    videoPending_ = true;
    videoFamily_ = customization;
    videoIndex_ = index;
    runtime().emit("RewardRequests", {{"family", familyName(customization)}, {"item", index}});
    // A game scene started on its own has no ad layer: nothing could ever answer the request.
    if (AdController* ads = AdController::instance.get()) {
        ads->ShowAd(AdType::REWARDED);
    } else {
        noVideo();
    }
}

void CustomizeScript::Reward() {
    // Only the video this shop asked for equips anything, and only once.
    if (!videoPending_) return;
    videoPending_ = false;
    // SelectCard works on the open tab, so the tab of the requested item is brought back first. If
    // a kit video was requested and the football tab is now open, the index would otherwise equip
    // a football.
    if (customization != videoFamily_) PrepareCards(videoFamily_);
    auto move = GameConstants::writeGroup("videoUnlock");
    move.note({MoveFigures::owned, GameConstants::itemKey(storedFamily(videoFamily_), videoIndex_)});
    SelectCard(videoIndex_);
}

void CustomizeScript::videoEnded() {
    // Closed before the end: nothing was granted, and the player is told so.
    if (!videoPending_) return;
    videoPending_ = false;
    notify(kNoReward);
}

void CustomizeScript::noVideo() {
    if (!videoPending_) return;
    videoPending_ = false;
    notify(kNoVideo);
}

// Makes one item of the open tab the worn one, in the store, on the cards and in the material. It
// does not check ownership or price: ButtonClick and Reward settle that before calling. For
// example, with item 2 worn and item 5 chosen, item 2 is stored as 1 (available) and item 5 as 2
// (selected).
void CustomizeScript::SelectCard(int index) {
    const std::vector<Data>& items = currentDataList();
    if (index < 0 || index >= static_cast<int>(items.size()) || index >= static_cast<int>(cardList.size()) ||
        !playerData)
        return;
    BtnClickSound();
    // The item worn before and the one worn now change in one commit: never two worn, never none.
    auto move = GameConstants::writeGroup("equip");
    // By the stored states, not only by the cards: a worn item is never left behind as worn.
    for (std::size_t j = 0; j < items.size(); ++j) {
        const int item = static_cast<int>(j);
        // The chosen item is left out because it is written as worn below.
        if (item == index || storedCardStatus(playerData->GetData(item)) != cardStatus::selected) continue;
        playerData->SetData(item, static_cast<int>(cardStatus::available));
        if (j < cardList.size() && cardList[j]) cardList[j]->SwitchState(cardStatus::available, items[j].productType);
    }
    const Data& d = items[static_cast<std::size_t>(index)];
    if (CardScript* c = cardList[static_cast<std::size_t>(index)].get())
        c->SwitchState(cardStatus::selected, d.productType);
    playerData->SetData(index, static_cast<int>(cardStatus::selected));
    // The contents are overwritten rather than the pointer replaced, so everything that shares
    // this material takes on the new look.
    if (currentMaterial) *currentMaterial = d.productTexture;
    runtime().emit("equip", {{"family", familyName(customization)}, {"item", index}});
}

// Overwrites every stored state of the three families, so whatever was worn before is replaced by
// item 0 of each. The stores are local because playerData covers only the open tab.
void CustomizeScript::UnlockAll() {
    if (customizationData) {
        auto move = GameConstants::writeGroup("unlockAll");
        KitData kits;
        FootballData footballs;
        AnimationData animations;
        const std::pair<ICustomizationSavedData*, const std::vector<Data>*> families[] = {
            {&kits, &customizationData->kitData},
            {&footballs, &customizationData->footballData},
            {&animations, &customizationData->animationData}};
        for (const auto& [store, items] : families)
            for (std::size_t i = 0; i < items->size(); ++i)
                store->SetData(static_cast<int>(i),
                               static_cast<int>(i == 0 ? cardStatus::selected : cardStatus::available));
        // Item 0 is worn again, so the ball and the kits wear item 0 again too.
        customizationData->applyWornLooks();
    }
    // The cards still hold their old states, so the open tab is dressed again from the stores.
    // This also returns it to its first page.
    PrepareCards(customization);
    runtime().emit("UnlockAll");
    notify(kAllUnlocked);
}

void CustomizeScript::notify(const std::string& message) {
    if (notifyTxt) notifyTxt->text = message;
    show(notEnoughCoinPanel, true);
    // The event goes out even when no panel is set, then with an empty panel name.
    runtime().emit("panelShown", {{"panel", notEnoughCoinPanel ? notEnoughCoinPanel->name() : ""}, {"text", message}});
}

void CustomizeScript::CloseMessage() { show(notEnoughCoinPanel, false); }

void CustomizeScript::BtnClickSound() {
    if (GameManager* gm = GameManager::instance.get()) gm->OnButtonClicked();
}

void CustomizeScript::OncloseBtn() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->OnButtonClicked();
    gm->myCurrentState = GameState::mainMenu;
    gm->ImplementNextState();
}

void CustomizeScript::showCoins() {
    if (coinTxt) coinTxt->text = std::to_string(GameConstants::GetCoins());
}

// Maps names to methods for callers that bind by name, as makeCards does with "ButtonClick".
// "PrepareCards" leads to prepareTab, which takes a plain int and checks it, not to the method of
// the same name.
const engine::OpTable* CustomizeScript::operations() const {
    static const engine::OpTable table = engine::OpTable::of<CustomizeScript>({
        {"PrepareCards", &CustomizeScript::prepareTab},
        {"ButtonClick", &CustomizeScript::ButtonClick},
        {"Reward", &CustomizeScript::Reward},
        {"BtnClickSound", &CustomizeScript::BtnClickSound},
        {"OncloseBtn", &CustomizeScript::OncloseBtn},
        {"UnlockAll", &CustomizeScript::UnlockAll},
        {"NextPage", &CustomizeScript::NextPage},
        {"PreviousPage", &CustomizeScript::PreviousPage},
        {"CloseMessage", &CustomizeScript::CloseMessage},
    });
    return &table;
}

std::vector<engine::RequiredReference> CustomizeScript::requiredReferences() const {
    return {{"card", card},
            {"bodyTrans", !bodyTrans.empty()},
            {"customizationData", customizationData},
            {"notEnoughCoinPanel", notEnoughCoinPanel},
            {"notifyTxt", notifyTxt},
            {"coinTxt", coinTxt}};
}

}  // namespace velmora
