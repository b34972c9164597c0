#include "scenes/ui/MainMenuOverlay.h"

#include <string>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/MainMenuLook.h"
#include "game/screens/MainMenuScript.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kInk{0.05f, 0.09f, 0.2f, 1.0f};

// The header reaches from the top of the screen down past the play button; it slides up until
// its bottom edge is above the screen.
constexpr float kHeaderHeight = 1160.0f;
// Measured from the header's top edge, as the strip is a child of the header and moves with it.
constexpr float kStripY = -430.0f;
// Centre to centre; with slots 112 wide this leaves a gap of 23.
constexpr float kSlotSpacing = 135.0f;
constexpr float kSlotSize = 112.0f;

engine::Text& caption(engine::Runtime& rt, engine::Entity& parent, const std::string& text, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 size, float fontSize) {
    engine::Text& t = ui::label(rt, parent, text, anchor, position, size, fontSize);
    t.bold = true;
    return t;
}

void buildCoins(engine::Runtime& rt, engine::Entity& header, const MainMenuLook& look, MainMenuScript& menu) {
    // Anchored to the header's top left corner: a centre at 200 and half a width of 160 leave a
    // margin of 40.
    engine::Image& pill =
        ui::decoration(rt, header, "CoinPanel", look.pill, {0.0f, 1.0f}, {200.0f, -100.0f}, {320.0f, 100.0f});
    ui::decoration(rt, pill.entity(), "CoinIcon", look.coinIcon, {0.0f, 0.5f}, {50.0f, 0.0f}, {84.0f, 84.0f});
    engine::Text& coins = caption(rt, pill.entity(), "0", kCentre, {45.0f, 0.0f}, {210.0f, 80.0f}, 56.0f);
    // Left-aligned so that a growing balance extends away from the coin icon.
    coins.alignment = engine::TextAlign::Left;
    menu.coinTxt = &coins;
}

// The icon scales with the button at 60 percent, so 96 for the default 160 and 72 for the store's
// 120. The caption's offset does not scale: at -112 its box begins 4 below the edge of a 160
// button, so another size with a caption needs a new offset. An empty text creates no caption.
engine::Button& roundButton(engine::Runtime& rt, engine::Entity& parent, const std::string& name,
                            const MainMenuLook& look, const std::string& icon, const std::string& text,
                            glm::vec2 anchor, glm::vec2 position, float size = 160.0f) {
    engine::Button& b = ui::button(rt, parent, name, "", look.sideButton, anchor, position, {size, size});
    ui::decoration(rt, b.entity(), "Icon", icon, kCentre, {0.0f, 4.0f}, glm::vec2(size * 0.6f));
    if (!text.empty()) caption(rt, b.entity(), text, kCentre, {0.0f, -112.0f}, {260.0f, 56.0f}, 38.0f);
    return b;
}

void buildStrip(engine::Runtime& rt, engine::Entity& header, const MainMenuLook& look, MainMenuScript& menu) {
    engine::Entity& strip = rt.create("LevelStrip", &header);
    strip.add<engine::RectTransform>().place(kTop, {0.0f, kStripY}, {1080.0f, 170.0f});
    const float span = kSlotSpacing * (MainMenuLook::kStripSlots - 1);
    ui::decoration(rt, strip, "StripBar", "bar_back", kCentre, {0.0f, 0.0f}, {span, 22.0f});
    for (int i = 0; i < MainMenuLook::kStripSlots; ++i) {
        const glm::vec2 at{-span / 2.0f + kSlotSpacing * static_cast<float>(i), 0.0f};
        engine::Image& slot =
            ui::decoration(rt, strip, "Slot" + std::to_string(i), look.stripSlot, kCentre, at, {kSlotSize, kSlotSize});
        engine::Image& done = ui::decoration(rt, slot.entity(), "Finished", look.stripFinished, kCentre, {0.0f, 0.0f},
                                             {kSlotSize, kSlotSize});
        menu.completionOverlays.push_back(&done.entity());
        // A touch larger than the slot, so the level to play stands out of the row.
        engine::Image& current = ui::decoration(rt, slot.entity(), "Current", look.stripCurrent, kCentre, {0.0f, 0.0f},
                                                glm::vec2(kSlotSize * 1.18f));
        menu.currentLevelMarks.push_back(&current.entity());
        menu.levelNoTexts.push_back(
            &caption(rt, slot.entity(), "", kCentre, {0.0f, 2.0f}, {kSlotSize, kSlotSize}, 50.0f));
        engine::Image& lock =
            ui::decoration(rt, slot.entity(), "Lock", look.stripLock, kCentre, {38.0f, -38.0f}, {54.0f, 54.0f});
        menu.LevelLockedImages.push_back(&lock.entity());
    }
    const float side = span / 2.0f + 160.0f;
    menu.leftEnvironment = &ui::decoration(rt, strip, "LeftEnvironment", look.environmentSprites[0], kCentre,
                                           {-side, 0.0f}, {150.0f, 150.0f});
    menu.rightEnvironment = &ui::decoration(rt, strip, "RightEnvironment", look.environmentSprites[1], kCentre,
                                            {side, 0.0f}, {150.0f, 150.0f});
    menu.environmentSprites = look.environmentSprites;
}

// Beside the coins in the header, so the keys show for as long as the coins do and go with them
// when the menu slides away, never over a side button.
void buildKeys(engine::Runtime& rt, engine::Entity& header, const MainMenuLook& look, MainMenuScript& menu) {
    engine::Image& pill =
        ui::decoration(rt, header, "KeysPanel", look.pill, {0.0f, 1.0f}, {545.0f, -100.0f}, {300.0f, 100.0f});
    for (int i = 0; i < MainMenuLook::kKeyIcons; ++i) {
        const glm::vec2 at{-90.0f + 90.0f * static_cast<float>(i), 0.0f};
        ui::decoration(rt, pill.entity(), "KeySlot" + std::to_string(i), look.keyOutline, kCentre, at, {78.0f, 78.0f});
        menu.Keys.push_back(
            &ui::decoration(rt, pill.entity(), "Key" + std::to_string(i), look.keyIcon, kCentre, at, {78.0f, 78.0f})
                 .entity());
    }
    menu.keysPanel = &pill.entity();
    pill.entity().setActive(false);  // the menu shows it when keys are held
}

void buildHeader(engine::Runtime& rt, engine::Entity& panel, const MainMenuLook& look, MainMenuScript& menu,
                 const MainMenuSubPanels& subPanels) {
    engine::Image& header =
        ui::decoration(rt, panel, "Header", look.header, kTop, {0.0f, -kHeaderHeight}, {1080.0f, kHeaderHeight});
    header.entity().get<engine::RectTransform>()->pivot = {0.5f, 0.0f};
    menu.header = &header;
    engine::Entity& h = header.entity();

    buildCoins(rt, h, look, menu);
    buildKeys(rt, h, look, menu);
    if (subPanels.store) {
        engine::Button& store =
            roundButton(rt, h, "StoreBtn", look, look.storeIcon, "", {1.0f, 1.0f}, {-100.0f, -88.0f}, 120.0f);
        store.bind(menu, "OpenPanel", *subPanels.store);
        menu.storeBtn = store.entity().get<engine::Image>();
    }
    engine::Text& level = caption(rt, h, "LEVEL 1", kTop, {0.0f, -262.0f}, {900.0f, 130.0f}, 104.0f);
    menu.levelno = &level;
    buildStrip(rt, h, look, menu);

    engine::Button& play = ui::button(rt, h, "PlayBtn", "", look.playButton, kTop, {0.0f, -720.0f}, {520.0f, 176.0f});
    ui::decoration(rt, play.entity(), "Icon", look.playIcon, kCentre, {-120.0f, 6.0f}, {84.0f, 84.0f});
    caption(rt, play.entity(), "PLAY", kCentre, {40.0f, 6.0f}, {300.0f, 120.0f}, 84.0f);
    play.bind(menu, "PlayBtn");
}

}  // namespace

MainMenuScript& buildMainMenuOverlay(engine::Runtime& rt, engine::Entity& menuPanel, const MainMenuLook& look,
                                     const MainMenuSubPanels& subPanels) {
    // Added while the panel is still empty, so its references are wired before anything wakes.
    auto& menu = menuPanel.add<MainMenuScript>();

    // Laid over the pitch: it darkens the edges and lets every touch through.
    engine::Image& backdrop =
        ui::decoration(rt, menuPanel, "Backdrop", look.backdrop, kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
    backdrop.entity().get<engine::RectTransform>()->stretch();
    menu.bg = &backdrop;

    buildHeader(rt, menuPanel, look, menu, subPanels);

    // The side buttons slide off their own edges: customisation to the left, the rest to the right.
    // All of them stay clear of where the kicker stands in the aim view, left of the middle and
    // low, where every swipe begins.
    engine::Button& customize =
        roundButton(rt, menuPanel, "CustomizeBtn", look, look.customizeIcon, "SKINS", {0.0f, 0.0f}, {125.0f, 1200.0f});
    customize.bind(menu, "SetCustomizationState");
    menu.customizeBtn = customize.entity().get<engine::Image>();
    if (subPanels.settings) {
        engine::Button& settings = roundButton(rt, menuPanel, "SettingBtn", look, look.settingsIcon, "SETTINGS",
                                               {1.0f, 0.0f}, {-125.0f, 930.0f});
        settings.bind(menu, "OpenPanel", *subPanels.settings);
        menu.settingBtn = settings.entity().get<engine::Image>();
    }
    if (subPanels.reward) {
        engine::Button& reward =
            roundButton(rt, menuPanel, "RewardBtn", look, look.rewardIcon, "GIFTS", {1.0f, 0.0f}, {-125.0f, 700.0f});
        reward.bind(menu, "OpenPanel", *subPanels.reward);
        menu.rewardBtn = reward.entity().get<engine::Image>();
    }
    return menu;
}

}  // namespace velmora
