#include "scenes/ui/GamePlayHud.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GamePlayHudLook.h"
#include "game/screens/GamePlayUiHandler.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// As many pips as a round can light: the sixth level of a round lights none.
constexpr int kPips = GamePlayUiHandler::kPipRound - 1;
constexpr float kPipSize = 46.0f;
constexpr float kPipSpacing = 62.0f;
// Above the middle of the screen, over the far half of the pitch and clear of the kicker.
constexpr glm::vec2 kPictureAt{0.0f, 380.0f};

engine::Text& bold(engine::Text& text) {
    text.bold = true;
    return text;
}

void buildCoins(engine::Runtime& rt, engine::Entity& group, const GamePlayHudLook& look, GamePlayUiHandler& hud) {
    // Where the menu's balance was, so the figure stays put when the menu leaves.
    engine::Image& pill =
        ui::decoration(rt, group, "CoinPanel", look.pill, {0.0f, 1.0f}, {200.0f, -100.0f}, {320.0f, 100.0f});
    ui::decoration(rt, pill.entity(), "CoinIcon", look.coin, {0.0f, 0.5f}, {50.0f, 0.0f}, {84.0f, 84.0f});
    engine::Text& coins = bold(ui::label(rt, pill.entity(), "0", kCentre, {45.0f, 0.0f}, {210.0f, 80.0f}, 56.0f));
    coins.alignment = engine::TextAlign::Left;
    hud.coinTxt = &coins;
}

void buildLevel(engine::Runtime& rt, engine::Entity& group, const GamePlayHudLook& look, GamePlayUiHandler& hud) {
    engine::Image& plate = ui::decoration(rt, group, "LevelPlate", look.pill, kTop, {0.0f, -100.0f}, {320.0f, 100.0f});
    hud.levelTxt = &bold(ui::label(rt, plate.entity(), "Level 1", kCentre, {0.0f, 2.0f}, {300.0f, 90.0f}, 56.0f));
    // A dark rim as well as the plate: the title must read over the bright sky of the day pitches.
    hud.levelTxt->outlineColor = {0.06f, 0.08f, 0.14f, 1.0f};
    hud.levelTxt->outlineWidth = 4.0f;

    engine::Entity& row = ui::panel(rt, group, "LevelPips");
    row.get<engine::RectTransform>()->place(kTop, {0.0f, -190.0f}, {kPipSpacing * kPips, kPipSize});
    const float first = -kPipSpacing * static_cast<float>(kPips - 1) / 2.0f;
    for (int i = 0; i < kPips; ++i) {
        const glm::vec2 at{first + kPipSpacing * static_cast<float>(i), 0.0f};
        engine::Image& pip =
            ui::decoration(rt, row, "Pip" + std::to_string(i), look.pip, kCentre, at, {kPipSize, kPipSize});
        engine::Image& lit =
            ui::decoration(rt, pip.entity(), "Lit", look.pipFilled, kCentre, {0.0f, 0.0f}, {kPipSize, kPipSize});
        hud.levelfillers.push_back(&lit.entity());
    }
}

void buildSkip(engine::Runtime& rt, engine::Entity& group, const GamePlayHudLook& look, GamePlayUiHandler& hud) {
    engine::Button& skip =
        ui::button(rt, group, "SkipBtn", "", look.skipButton, {1.0f, 1.0f}, {-150.0f, -100.0f}, {230.0f, 100.0f});
    bold(ui::label(rt, skip.entity(), "SKIP", kCentre, {-28.0f, 4.0f}, {150.0f, 80.0f}, 50.0f));
    ui::decoration(rt, skip.entity(), "Icon", look.skipIcon, kCentre, {66.0f, 4.0f}, {58.0f, 58.0f});
    skip.bind(hud, "SkipBtn");
}

void buildPicture(engine::Runtime& rt, engine::Entity& group, GamePlayUiHandler& hud) {
    engine::Image& picture = ui::decoration(rt, group, "GreatJobTxt", "", kCentre, kPictureAt, {600.0f, 200.0f});
    engine::Text& words = bold(ui::label(rt, picture.entity(), "", kCentre, {0.0f, 0.0f}, {0.0f, 0.0f}, 88.0f));
    words.entity().get<engine::RectTransform>()->stretch();  // follows the picture's own size
    hud.greatJobTxt = &picture;
    hud.greatJobCaption = &words;
    picture.entity().setActive(false);
}

}  // namespace

GamePlayUiHandler& buildGamePlayHud(engine::Runtime& rt, engine::Entity& playPanel, const GamePlayHudLook& look,
                                    engine::RectTransform* coveredBy) {
    // Added while the panel is still empty, so its references are wired before anything wakes.
    auto& hud = playPanel.add<GamePlayUiHandler>();
    hud.goalTexts = look.praises;
    hud.goalSprites = look.goalBanners;
    hud.coveredBy = coveredBy;

    engine::Entity& group = ui::panel(rt, playPanel, "Hud");
    auto& fade = group.add<engine::CanvasGroup>();
    fade.alpha = 0.0f;  // the handler shows it when nothing covers it
    fade.blocksRaycasts = false;
    hud.hudGroup = &group;

    buildCoins(rt, group, look, hud);
    buildLevel(rt, group, look, hud);
    buildSkip(rt, group, look, hud);
    buildPicture(rt, group, hud);
    return hud;
}

}  // namespace velmora
