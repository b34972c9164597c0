/*
 * Builds the level-complete panel, hidden, and wires it to the LevelCompleteScript added to it.
 * Helpers create the pieces and store pointers to those the script has to change, while buttons
 * call the script back through named operations. Several pieces share one place and are told apart
 * by which is active: the coin group and the keys group both use the reward card, and the offers
 * and the chest button use one spot below it. The order of the calls matters, since the multiplier
 * panel is attached to the coin group that the reward card step creates.
 */
#include "scenes/ui/LevelCompleteScreen.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ResultScreensLook.h"
#include "game/screens/LevelCompleteScript.h"
#include "scenes/GameData.h"
#include "scenes/ui/GiftProgressView.h"
#include "scenes/ui/MultiplierPanel.h"
#include "scenes/ui/ShadowedLabel.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec4 kMuted{0.66f, 0.74f, 0.9f, 1.0f};

// Where things sit, from the screen's centre on the 1080×1920 reference (y up). The reward
// display is where the flying coins start (the script scatters them around (-40, -190)).
constexpr glm::vec2 kHeader{0.0f, 600.0f};
// The card is 520 high, so it covers y = -290 to 230. Both the coin group and the keys group are
// placed to fall inside it.
constexpr glm::vec2 kCard{0.0f, -30.0f};
constexpr glm::vec2 kRewardDisplay{-20.0f, -150.0f};
// Fits between the card and the offer: 90 high, it covers y = -390 to -300, with the card ending
// at -290 and the offer button starting at -390.
constexpr glm::vec2 kNoAdToast{0.0f, -345.0f};
// One spot for every offer and for the chest button, so only one of them can be active at a time
// without overlap.
constexpr glm::vec2 kOffer{0.0f, -470.0f};
// At 180 high its top edge is y = -590, 40 units below the offer button's lower edge at -550.
constexpr glm::vec2 kContinue{0.0f, -680.0f};
constexpr glm::vec2 kMultiplier{0.0f, 17.0f};  // in the reward card, between its two figures

engine::Prefab coinTemplate(const CoinLook& look) {
    // The look is captured by value because the function runs later, when a coin is made, and may
    // outlive the look passed in here.
    return engine::Prefab("RewardCoin", [look](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& e = rt.create("RewardCoin");
        e.add<engine::RectTransform>().place(kCentre, {0.0f, 0.0f}, look.size);
        auto& img = e.add<engine::Image>();
        img.sprite = look.sprite;
        // Coins moving across the screen must not take touches meant for the buttons.
        img.raycastTarget = false;
        e.transform().setLocalScale(glm::vec3(look.startScale));
        return e;
    });
}

// Fixed scenery: no pointer to any of it is stored in the script.
void decorations(engine::Runtime& rt, engine::Entity& panel) {
    ui::fullScreenImage(rt, panel, "Backdrop", {0.02f, 0.05f, 0.12f, 0.72f});
    ui::image(rt, panel, "Glow", "sunburst", kCentre, kHeader + glm::vec2(0.0f, -80.0f), {1100.0f, 1100.0f})
        .raycastTarget = false;
    // Positions and sizes are read with the same index, so another star needs an entry in both
    // arrays and a higher loop bound. The middle star is 30 units higher and 40 larger than its
    // neighbours.
    const glm::vec2 stars[] = {{-190.0f, 395.0f}, {0.0f, 425.0f}, {190.0f, 395.0f}};
    const float sizes[] = {130.0f, 170.0f, 130.0f};
    for (int i = 0; i < 3; ++i)
        ui::image(rt, panel, "Star" + std::to_string(i), "star", kCentre, stars[i], glm::vec2(sizes[i])).raycastTarget =
            false;
}

void header(engine::Runtime& rt, engine::Entity& panel, LevelCompleteScript& screen, const ResultScreensLook& look) {
    // The list of headers must hold at least one entry, since front() on an empty list is
    // undefined. The first entry only sets the starting look; the script gets all of them through
    // its sprites field.
    const HeaderSprite& first = look.headers.sprites.front();
    engine::Image& banner = ui::image(rt, panel, "Header", first.sprite, kCentre, kHeader, {900.0f, 240.0f});
    banner.raycastTarget = false;
    // The caption sits on the banner's band, which is drawn in its upper part.
    screen.headerCaption =
        &ui::shadowedLabel(rt, banner.entity(), first.caption, kCentre, {0.0f, 26.0f}, {760.0f, 120.0f}, 80.0f);
    // Despite the name this is the whole banner, not a text. The caption is its child and is
    // reached through headerCaption.
    screen.levelpassTxt = &banner.entity();
}

void coinCounter(engine::Runtime& rt, engine::Entity& panel, LevelCompleteScript& screen, const CoinLook& coin) {
    engine::Entity& pill =
        ui::image(rt, panel, "CoinCounter", "pill", {1.0f, 1.0f}, {-210.0f, -110.0f}, {340.0f, 110.0f}).entity();
    engine::Image& icon = ui::image(rt, pill, "CoinIcon", coin.sprite, kCentre, {-118.0f, 0.0f}, {92.0f, 92.0f});
    // The rect of the icon, not of the pill. Its placed position (-118, 0) is relative to the
    // pill, so it can't be used directly as a position on the screen.
    screen.coinsTrans = icon.entity().get<engine::RectTransform>();
    engine::Text& balance = ui::label(rt, pill, "0", kCentre, {38.0f, 0.0f}, {210.0f, 90.0f}, 60.0f);
    balance.bold = true;
    balance.alignment = engine::TextAlign::Left;
    screen.coinsTxt = &balance;
}

void rewardCard(engine::Runtime& rt, engine::Entity& panel, LevelCompleteScript& screen, const CoinLook& coin) {
    // Created on the panel and not in the coin group, so the card's background stays when that
    // group is hidden and the keys take its place.
    ui::image(rt, panel, "RewardCard", "panel", kCentre, kCard, {900.0f, 520.0f});
    // Everything to do with coins on the card goes under this group, so the script can hide it in
    // one step.
    engine::Entity& coins = ui::panel(rt, panel, "Coins");
    screen.Coins = &coins;

    engine::Text& title =
        ui::label(rt, coins, "LEVEL REWARD", kCentre, {-110.0f, 150.0f}, {520.0f, 80.0f}, 46.0f, kMuted);
    title.bold = true;
    title.alignment = engine::TextAlign::Left;
    engine::Text& figure = ui::label(rt, coins, "150", kCentre, {190.0f, 150.0f}, {260.0f, 80.0f}, 56.0f);
    figure.bold = true;
    figure.alignment = engine::TextAlign::Right;
    screen.constantcoinsTxt = &figure;
    ui::image(rt, coins, "FigureCoin", coin.sprite, kCentre, {360.0f, 150.0f}, {64.0f, 64.0f});
    ui::image(rt, coins, "Divider", "", kCentre, {0.0f, 90.0f}, {780.0f, 4.0f}, {1.0f, 1.0f, 1.0f, 0.14f});

    // A group inside the coin group: the script can hide the large amount alone and leave the
    // title, the small figure and the divider.
    engine::Entity& display = ui::panel(rt, coins, "Reward");
    ui::image(rt, display, "RewardCoinIcon", coin.sprite, kCentre, kRewardDisplay + glm::vec2(-160.0f, 0.0f),
              {190.0f, 190.0f});
    // The icon's centre is x = -180 and its right edge -85. This box runs from x = -80 to 260, so
    // left-aligned text starts 5 units after the icon whatever its number of digits.
    engine::Text& amount = ui::label(rt, display, "150", kCentre, kRewardDisplay + glm::vec2(110.0f, 0.0f),
                                     {340.0f, 170.0f}, 150.0f, kGold);
    amount.bold = true;
    amount.alignment = engine::TextAlign::Left;
    screen.rewardcoinTxt = &amount;
    screen.reward = &display;
}

// What the reward card holds when the chest button takes the coin offers' place: the three keys
// that open the chest room, so the card is never an empty panel.
void keysCard(engine::Runtime& rt, engine::Entity& panel, LevelCompleteScript& screen) {
    engine::Entity& keys = ui::panel(rt, panel, "KeysReward");
    ui::shadowedLabel(rt, keys, "ALL KEYS FOUND!", kCentre, kCard + glm::vec2(0.0f, 160.0f), {820.0f, 100.0f}, 72.0f,
                      kGold);
    // With three keys the centres are x = -220, 0 and 220, which leaves 40 units between the
    // 180-wide pictures.
    for (int i = 0; i < LevelCompleteScript::kChestKeys; ++i)
        ui::decoration(rt, keys, "Key" + std::to_string(i), "key", kCentre,
                       kCard + glm::vec2(-220.0f + 220.0f * static_cast<float>(i), 0.0f), {180.0f, 180.0f});
    ui::label(rt, keys, "Open the chest room for a prize", kCentre, kCard + glm::vec2(0.0f, -165.0f), {820.0f, 70.0f},
              44.0f, kMuted)
        .bold = true;
    // Starts hidden because the coin group, which starts visible, fills the same card.
    keys.setActive(false);
    screen.keysReward = &keys;
}

// Makes one offer button from its look and returns it hidden; the caller stores it for the script.
// The icon and the note are optional, and the caption moves to make room for them.
engine::Entity& offerButton(engine::Runtime& rt, engine::Entity& panel, LevelCompleteScript& screen,
                            const OfferButtonLook& offer) {
    engine::Button& button = ui::button(rt, panel, offer.name, "", offer.sprite, kCentre, kOffer, {660.0f, 160.0f});
    engine::Entity& e = button.entity();
    const bool hasIcon = !offer.icon.empty();
    // An icon pushes the texts 50 to the right and a note lifts the caption from y = 4 to 22. With
    // an icon and no note the caption is at (50, 4); with a note and no icon it is at (0, 22),
    // with the note at (0, -34).
    const float textX = hasIcon ? 50.0f : 0.0f;
    if (hasIcon) ui::image(rt, e, "Icon", offer.icon, kCentre, {-230.0f, 4.0f}, {96.0f, 96.0f}).raycastTarget = false;
    const bool hasNote = !offer.note.empty();
    ui::shadowedLabel(rt, e, offer.caption, kCentre, {textX, hasNote ? 22.0f : 4.0f}, {480.0f, 80.0f}, 60.0f);
    if (hasNote)
        ui::label(rt, e, offer.note, kCentre, {textX, -34.0f}, {480.0f, 50.0f}, 32.0f, {1.0f, 1.0f, 1.0f, 0.85f});
    // Only this operation is bound with the offer's argument; for any other the argument is
    // ignored. A new operation that takes one must be added to this test.
    if (offer.operation == "RewardRequests") {
        button.bind(screen, offer.operation, offer.argument);
    } else {
        button.bind(screen, offer.operation);
    }
    e.setActive(false);
    return e;
}

void buttons(engine::Runtime& rt, engine::Entity& panel, LevelCompleteScript& screen, const ResultScreensLook& look) {
    // Keeps the order of look.offers, so an index means the same offer in both lists.
    for (const OfferButtonLook& offer : look.offers)
        screen.levelEndButtons.emplace_back(&offerButton(rt, panel, screen, offer));

    // Same place and size as the offers, and hidden like them until it replaces them.
    engine::Button& chest =
        ui::button(rt, panel, "ChestBoxButton", "", "button_orange", kCentre, kOffer, {660.0f, 160.0f});
    ui::image(rt, chest.entity(), "Icon", "chest", kCentre, {-220.0f, 6.0f}, {120.0f, 108.0f}).raycastTarget = false;
    ui::shadowedLabel(rt, chest.entity(), "OPEN CHEST", kCentre, {50.0f, 4.0f}, {460.0f, 90.0f}, 62.0f);
    chest.bind(screen, "EnableChestBoxPanel");
    chest.entity().setActive(false);
    screen.ChestBoxButton = &chest.entity();

    // Unlike the offers and the chest button, this one is left active, so the player can go on
    // whichever of them is shown.
    engine::Button& next = ui::button(rt, panel, "NextBtn", "", "button_green", kCentre, kContinue, {720.0f, 180.0f});
    ui::shadowedLabel(rt, next.entity(), "CONTINUE", kCentre, {0.0f, 6.0f}, {680.0f, 110.0f}, 76.0f);
    next.bind(screen, "ContinueButton");
    screen.nextBtn = &next.entity();

    engine::Entity& toast =
        ui::image(rt, panel, "NoAdAvailable", "toast", kCentre, kNoAdToast, {820.0f, 90.0f}).entity();
    ui::label(rt, toast, "No video right now. Try again later!", kCentre, {0.0f, 0.0f}, {780.0f, 80.0f}, 40.0f);
    toast.setActive(false);
    screen.noadAvailabel = &toast;
}

}  // namespace

engine::Entity& buildLevelCompleteScreen(engine::Runtime& rt, engine::Entity& canvas, const ResultScreensLook& look) {
    engine::Entity& panel = ui::panel(rt, canvas, "LevelPassedPanel");
    // Hidden before the screen's component is added: it starts when the state driver shows it.
    panel.setActive(false);
    auto& screen = panel.add<LevelCompleteScript>();
    // The script shares ownership of its own object built from the headers, so it does not depend
    // on the lifetime of the look.
    screen.sprites = std::make_shared<const LevelCompleteSprites>(look.headers);
    screen.coin = coinTemplate(look.coin);
    decorations(rt, panel);
    header(rt, panel, screen, look);
    coinCounter(rt, panel, screen, look.coin);
    // Has to run before the multiplier panel is built, because it sets screen.Coins, which is
    // dereferenced there.
    rewardCard(rt, panel, screen, look.coin);
    keysCard(rt, panel, screen);
    buttons(rt, panel, screen, look);
    buildGiftProgressView(rt, panel, screen);
    // On the coin-reward group: it goes with the coin offers when the chest button takes their place.
    buildMultiplierPanel(rt, *screen.Coins, kMultiplier, screen, GameData::get().chestRoom);
    // Still inactive here; the caller gets the panel so that it can be shown later.
    return panel;
}

}  // namespace velmora
