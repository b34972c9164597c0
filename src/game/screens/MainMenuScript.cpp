#include "game/screens/MainMenuScript.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ball/InputManager.h"
#include "game/screens/LevelStrip.h"
#include "store/GameConstants.h"

namespace velmora {

engine::Event<bool> MainMenuScript::canTakeInput;

namespace {

// The threshold is inclusive: with n = 3 a button gated at 3 stays, while one gated at 5 is
// hidden.
void hideBelow(const engine::Handle<engine::Image>& button, int n, int from) {
    if (button && n < from) button->entity().setActive(false);
}

// Starts a slide of the element's anchored position, after whatever slide it still had under way:
// a second tap mid-slide carries on from where the first left it instead of fighting it.
template <class Slide>
void slide(const engine::Handle<engine::Image>& image, Slide start) {
    if (!image) return;
    auto* rect = image->entity().get<engine::RectTransform>();
    if (!rect) return;
    // The kill must come before the new slide starts, since both act on the same element and a
    // later kill would end the new one too.
    engine::TweenModule::of(image->runtime()).kill(*rect);
    start(*rect);
}

}  // namespace

void MainMenuScript::onEnable() {
    subscriptions().add(InputManager::Ontap, this, &MainMenuScript::OnTapFunction);
    // Back from the shop the balance may have changed; the first time this is before the start,
    // which writes it again.
    showCoins();
}

void MainMenuScript::onStart() {
    levelNumber_ = GameConstants::getLevelNumber();
    const int n = levelNumber_;
    // The scene shows every button; only progress hides them, nothing here shows one.
    hideBelow(customizeBtn, n, kCustomizeFrom);
    hideBelow(settingBtn, n, kSettingsFrom);
    hideBelow(storeBtn, n, kStoreFrom);
    if (levelno) levelno->text = "LEVEL " + std::to_string(GameConstants::shownLevelNumber(n));
    showCoins();
    gm = GameManager::instance;
    // Needs levelNumber_ set above; run earlier, the strip would be laid out for level 0.
    LevelNoScaleUpdate();
    showKeys();
}

void MainMenuScript::showCoins() {
    if (coinTxt) coinTxt->text = std::to_string(GameConstants::GetCoins());
}

void MainMenuScript::showKeys() {
    const int k = GameConstants::GetCollectedRewardKeys();
    // With no keys the display stays as the scene built it.
    if (k <= 0 || !keysPanel) return;
    keysPanel->setActive(true);
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (Keys[i]) Keys[i]->setActive(static_cast<int>(i) < k);
    // It stays while the menu shows the coins: shown for a second and slid away it went by during
    // the menu's fade-in, over the side buttons.
}

void MainMenuScript::LevelNoScaleUpdate() {
    const LevelStrip strip = LevelStrip::forLevel(levelNumber_, static_cast<int>(environmentSprites.size()));
    const std::size_t slots = std::min(completionOverlays.size(), LevelLockedImages.size());
    for (std::size_t i = 0; i < slots; ++i) {
        const bool finished = static_cast<int>(i) < strip.finishedSlots;
        // The slot after the last finished one is the level the player is about to play: open.
        const bool current = static_cast<int>(i) == strip.finishedSlots;
        if (completionOverlays[i]) completionOverlays[i]->setActive(finished);
        if (LevelLockedImages[i]) LevelLockedImages[i]->setActive(!finished && !current);
        if (i < currentLevelMarks.size() && currentLevelMarks[i]) currentLevelMarks[i]->setActive(current);
    }
    if (environmentSprites.size() >= 2) {
        const auto e = static_cast<std::size_t>(strip.environment);
        if (leftEnvironment) leftEnvironment->sprite = environmentSprites[e];
        if (rightEnvironment) rightEnvironment->sprite = environmentSprites[e + 1];
    }
    for (std::size_t i = 0; i < levelNoTexts.size(); ++i)
        if (levelNoTexts[i]) levelNoTexts[i]->text = std::to_string(strip.firstLevel + static_cast<long long>(i));
    engine::Log::info("Level strip from " + std::to_string(strip.firstLevel) + ", " +
                      std::to_string(strip.finishedSlots) + " finished, environments " +
                      std::to_string(strip.environment) + " and " + std::to_string(strip.environment + 1));
}

void MainMenuScript::OnTapFunction() { BtnTweening(); }
void MainMenuScript::PlayBtn() { BtnTweening(); }

// The header and background finish after 0.5 s, settings after 0.85 s, and the other two buttons
// after 1 s, counting their delays.
void MainMenuScript::BtnTweening() {
    runtime().emit("BtnTweening");
    if (bg) {
        engine::TweenModule::of(runtime()).kill(*bg);
        engine::Tweens::fade(*bg, 0.0f, 0.5);
    }
    slide(settingBtn, [](engine::RectTransform& r) { engine::Tweens::anchorMoveX(r, 250.0f, 0.5).setDelay(0.35); });
    slide(customizeBtn, [](engine::RectTransform& r) { engine::Tweens::anchorMoveX(r, -250.0f, 0.5).setDelay(0.5); });
    slide(rewardBtn, [](engine::RectTransform& r) { engine::Tweens::anchorMoveX(r, 250.0f, 0.5).setDelay(0.5); });
    slide(header, [](engine::RectTransform& r) { engine::Tweens::anchorMoveY(r, 300.0f, 0.5); });
}

// OpenPanel and ClosePanel both go through here, so the emitted record and the value listeners get
// cannot differ.
void MainMenuScript::raiseCanTakeInput(bool value) {
    runtime().emit("canTakeInput", {{"value", value}});
    canTakeInput.raise(value);
}

void MainMenuScript::OpenPanel(engine::Entity* panel) {
    if (gm) gm->OnButtonClicked();
    raiseCanTakeInput(false);
    if (!panel) return;
    panel->setActive(true);
    runtime().emit("OpenPanel", {{"panel", panel->name()}});
}

void MainMenuScript::ClosePanel(engine::Entity* panel) {
    showCoins();  // a sub-panel may have spent or paid coins
    if (gm) gm->OnButtonClicked();
    // Input is released before the null check, so a call without a panel still gives it back.
    raiseCanTakeInput(true);
    if (!panel) return;
    panel->setActive(false);
    runtime().emit("ClosePanel", {{"panel", panel->name()}});
}

void MainMenuScript::SetCustomizationState() {
    if (!gm) return;
    gm->OnButtonClicked();
    // The state has to be set first: ImplementNextState takes no argument and is called to act on
    // it.
    gm->myCurrentState = GameState::cutomization;
    gm->ImplementNextState();
}

const engine::OpTable* MainMenuScript::operations() const {
    static const engine::OpTable table = engine::OpTable::of<MainMenuScript>({
        {"OnTapFunction", &MainMenuScript::OnTapFunction},
        {"PlayBtn", &MainMenuScript::PlayBtn},
        {"OpenPanel", &MainMenuScript::OpenPanel},
        {"ClosePanel", &MainMenuScript::ClosePanel},
        {"SetCustomizationState", &MainMenuScript::SetCustomizationState},
        {"LevelNoScaleUpdate", &MainMenuScript::LevelNoScaleUpdate},
    });
    return &table;
}

std::vector<engine::RequiredReference> MainMenuScript::requiredReferences() const {
    // These four are reported as required; other handles may stay empty, so each use tests its
    // handle first.
    return {{"levelno", levelno}, {"coinTxt", coinTxt}, {"bg", bg}, {"header", header}};
}

}  // namespace velmora
