/*
 * Lays out the gift-card screen under one root entity that also carries its GiftCardsManager.
 * Three helpers fill that root from top to bottom, and each stores pointers to the entities,
 * images and texts it makes in the manager's fields, so the manager has to be added before they
 * run. Control comes back by name: the buttons are bound to operations on the manager, and a card
 * also passes its index.
 */
#include "scenes/ui/GiftCardsScreen.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chestroom/GiftCardsManager.h"
#include "game/data/ChestRoomLook.h"
#include "scenes/ui/ClipPlayerSetup.h"
#include "scenes/ui/ShadowedLabel.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec2 kCardSize{240.0f, 320.0f};
// Spacing is measured between centres: with 240 by 320 cards it leaves gaps of 50 across and 40
// down.
constexpr float kColumn = 290.0f, kRow = 360.0f, kFirstRowY = 380.0f;

void top(engine::Runtime& rt, engine::Entity& panel, GiftCardsManager& cards) {
    ui::fullScreenImage(rt, panel, "GiftCardsBackdrop", {0.05f, 0.03f, 0.14f, 0.94f});
    engine::Text& caption =
        ui::label(rt, panel, "CHOSE 3 CHEST", kCentre, {0.0f, 730.0f}, {900.0f, 110.0f}, 84.0f, kGold);
    caption.bold = true;
    cards.keysTxt = &caption;
    for (int i = 0; i < GiftCardsManager::kRefillKeys; ++i) {
        // Indices 0, 1 and 2 give x = -130, 0 and 130, so the row is centred when there are three
        // keys.
        const glm::vec2 at{-130.0f + 130.0f * static_cast<float>(i), 615.0f};
        ui::image(rt, panel, "GiftKeySlot" + std::to_string(i), "key_empty", kCentre, at, {100, 100}).raycastTarget =
            false;
        engine::Image& key = ui::image(rt, panel, "GiftKey" + std::to_string(i), "key", kCentre, at, {100, 100});
        key.raycastTarget = false;
        // Only the full key is handed over, in left-to-right order. The empty slot at the same
        // place stays visible when the key is hidden.
        cards.keysImage.emplace_back(&key.entity());
    }
    engine::Entity& pill =
        ui::image(rt, panel, "GiftCoins", "pill", {1.0f, 1.0f}, {-210.0f, -110.0f}, {340.0f, 110.0f}).entity();
    ui::image(rt, pill, "CoinIcon", "coin", kCentre, {-118.0f, 0.0f}, {92.0f, 92.0f}).raycastTarget = false;
    engine::Text& balance = ui::label(rt, pill, "0", kCentre, {38.0f, 0.0f}, {210.0f, 90.0f}, 60.0f);
    balance.bold = true;
    balance.alignment = engine::TextAlign::Left;
    cards.coinTxt = &balance;
}

void cardGrid(engine::Runtime& rt, engine::Entity& panel, GiftCardsManager& cards, const ChestRoomLook& look) {
    for (int i = 0; i < look.giftCards; ++i) {
        // Three columns, filled row by row: card 4 gets x = 290 * (1 - 1) = 0 and y = 380 - 360 =
        // 20. Nine cards end at y = -340; a tenth would open a row at y = -700, over the bottom
        // buttons.
        const glm::vec2 at{kColumn * static_cast<float>(i % 3 - 1), kFirstRowY - kRow * static_cast<float>(i / 3)};
        engine::Button& button =
            ui::button(rt, panel, "GiftCard" + std::to_string(i), "", "card_back", kCentre, at, kCardSize);
        // The index passed on a tap equals the card's place in rewardCards, because this same loop
        // appends one entry per button.
        button.bind(cards, "OnBtnClick", i);
        GiftCardsManager::RewardCard card;
        card.cardImage = button.entity().get<engine::Image>();
        engine::Image& gift = ui::image(rt, button.entity(), "Gift", "gift", kCentre, {0.0f, 10.0f}, {120, 120});
        // Leaves the tap to the card button under the picture.
        gift.raycastTarget = false;
        ui::clipPlayer(gift.entity(), {look.cardIdle}, true);
        card.giftImage = &gift;
        engine::Text& amount = ui::label(rt, button.entity(), "X0", kCentre, {0.0f, -95.0f}, {220.0f, 80.0f}, 60.0f,
                                         {0.45f, 0.2f, 0.05f, 1});
        amount.bold = true;
        // The amount starts hidden while the gift picture starts visible.
        amount.entity().setActive(false);
        card.giftTxt = &amount;
        // This stores a copy, so every field must be set before it; later changes to the local
        // card would not reach the manager.
        cards.rewardCards.push_back(card);
    }
}

// Both buttons stay above the bottom 150 units, where the banner ad lies.
void bottom(engine::Runtime& rt, engine::Entity& panel, GiftCardsManager& cards) {
    engine::Button& refill =
        ui::button(rt, panel, "GiftRefillBtn", "", "button_blue", kCentre, {0.0f, -595.0f}, {700.0f, 160.0f});
    ui::image(rt, refill.entity(), "Icon", "video", kCentre, {-250.0f, 4.0f}, {96.0f, 96.0f}).raycastTarget = false;
    ui::shadowedLabel(rt, refill.entity(), "3 MORE KEYS", kCentre, {40.0f, 4.0f}, {480.0f, 90.0f}, 60.0f);
    refill.bind(cards, "AdBtnClick");
    refill.entity().setActive(false);
    cards.adBtn = &refill.entity();

    // On a 1920-high panel the banner's strip ends at y = -810 and this button's lower edge is at
    // -797. Its top edge at -677 is 2 units below the refill button, so neither can grow without
    // moving the other.
    engine::Button& no =
        ui::button(rt, panel, "NoThanksBtn", "", "button_green", kCentre, {0.0f, -737.0f}, {560.0f, 120.0f});
    ui::shadowedLabel(rt, no.entity(), "NO THANKS", kCentre, {0.0f, 4.0f}, {520.0f, 90.0f}, 60.0f);
    no.bind(cards, "Nothanks");
    no.entity().setActive(false);
    cards.nothanks = &no.entity();

    // The notice's lower edge, at y = -515, meets the refill button's top edge.
    engine::Entity& toast = ui::image(rt, panel, "GiftNoAd", "toast", kCentre, {0.0f, -470.0f}, {820, 90}).entity();
    ui::label(rt, toast, "No video right now. Try again later!", kCentre, {0.0f, 0.0f}, {780.0f, 80.0f}, 40.0f);
    toast.setActive(false);
    cards.noadAvailabel = &toast;
}

}  // namespace

void buildGiftCardsScreen(engine::Runtime& rt, engine::Entity& panel, const ChestRoomLook& look,
                          const std::vector<std::string>& footballPictures) {
    // The manager sits on this root, not on the caller's panel, so hiding the root hides the whole
    // gift-card screen.
    engine::Entity& root = ui::panel(rt, panel, "GiftCards");
    auto& cards = root.add<GiftCardsManager>();
    cards.customData = footballPictures;
    top(rt, root, cards);
    cardGrid(rt, root, cards, look);
    bottom(rt, root, cards);
}

}  // namespace velmora
