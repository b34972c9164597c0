#include "game/screens/LevelCompleteScript.h"

#include <algorithm>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "game/level/GameManager.h"
#include "game/pickups/CoinScript.h"
#include "game/screens/CardStatus.h"
#include "game/screens/CreditCoins.h"
#include "services/ads/AdController.h"
#include "store/FootballData.h"
#include "store/GameConstants.h"
#include "store/MoveFigures.h"

namespace velmora {

// Both events are static, so listeners need no handle to the screen. addCoins marks the first
// coin's take-off, not the credit, which CoinCollection makes separately.
engine::Event<> LevelCompleteScript::OnLevelCompletePanel;
engine::Event<> LevelCompleteScript::addCoins;

namespace {

// A bar filled this far unlocks its football.
constexpr float kGiftUnlockAt = 0.9f;

// An unset handle is skipped, so callers can switch optional parts without testing them.
void show(engine::Handle<engine::Entity>& e, bool visible) {
    if (e) e->setActive(visible);
}

// Where a flying coin starts, around the reward display: x anywhere in -100..20, y a whole
// number in -255..-122, from the screen's centre.
glm::vec2 coinStart(engine::Random& random) {
    // The upper bound of the whole-number range is exclusive, so -121 gives at most -122. Braces
    // evaluate left to right, which fixes the order of the two draws: x, then y.
    return {random.range(-100.0f, 20.0f), static_cast<float>(random.range(-255, -121))};
}

}  // namespace

// Computed afresh on each call from the shared coin count, so the figure shown and the amount paid
// agree only while that count stays put.
int LevelCompleteScript::levelReward() { return CoinScript::coinCollected + kLevelCoins; }

void LevelCompleteScript::onEnable() {
    subscriptions().add(AdController::gaveRewardMethod, this, &LevelCompleteScript::GiveReward);
    subscriptions().add(AdController::cancelRewardedAdMethod, this, &LevelCompleteScript::RewardCancelled);
    // The panel may be shown again (back from the chest-box panel, say): the level was won once,
    // so it advances, picks its offer and announces itself once.
    if (!started_) start();
    subscriptions().add(AdController::noRewardedVideoMethod, this, &LevelCompleteScript::NoadAvailable);
}

void LevelCompleteScript::start() {
    started_ = true;
    if (engine::Camera* camera = engine::Camera::main()) cameraTans = &camera->entity();
    if (sprites && !sprites->sprites.empty() && levelpassTxt) {
        const auto pick =
            static_cast<std::size_t>(runtime().random().range(0, static_cast<int>(sprites->sprites.size())));
        const HeaderSprite& header = sprites->sprites[pick];
        if (auto* image = levelpassTxt->get<engine::Image>()) {
            image->sprite = header.sprite;
            image->setNativeSize();
        }
        if (headerCaption) headerCaption->text = header.caption;
    }
    setFigure(coinsTxt, GameConstants::GetCoins());
    setFigure(constantcoinsTxt, levelReward());
    setFigure(rewardcoinTxt, levelReward());
    GameConstants::setLevelNumber(GameConstants::nextLevelNumber(GameConstants::getLevelNumber()));
    showOneOffer();
    if (GameConstants::GetCollectedRewardKeys() == kChestKeys) {
        show(Coins, false);
        show(keysReward, true);
        for (auto& button : levelEndButtons) show(button, false);
        show(ChestBoxButton, true);
    }
    runtime().emit("OnLevelCompletePanel", {{"level", GameConstants::getLevelNumber()}});
    OnLevelCompletePanel.raise();
}

// Hides all the offers before showing one, so the buttons' state in the scene does not matter.
// With three buttons the draw gives 0, 1 or 2; an empty list returns before the draw.
void LevelCompleteScript::showOneOffer() {
    for (auto& button : levelEndButtons) show(button, false);
    if (levelEndButtons.empty()) return;
    const int pick = runtime().random().range(0, static_cast<int>(levelEndButtons.size()));
    show(levelEndButtons[static_cast<std::size_t>(pick)], true);
}

void LevelCompleteScript::setFigure(engine::Handle<engine::Text>& text, long long value) {
    if (text) text->text = engine::formatInteger(value);
}

bool LevelCompleteScript::leaving() const {
    // Nothing new starts under the fade of a reload already on its way.
    const GameManager* gm = GameManager::instance.get();
    return pathTaken_ || (gm && gm->reloading());
}

// Claims the one way off the screen; callers go on only when it returns true. Nothing here gives
// the claim back, so test every other condition first. The buttons are frozen as well, though the
// flag alone already turns a second press away.
bool LevelCompleteScript::beginPath() {
    if (leaving()) return false;
    pathTaken_ = true;
    auto freeze = [](engine::Handle<engine::Entity>& e) {
        if (!e) return;
        if (auto* button = e->get<engine::Button>()) button->interactable = false;
    };
    freeze(nextBtn);
    freeze(ChestBoxButton);
    for (auto& button : levelEndButtons) freeze(button);
    return true;
}

void LevelCompleteScript::ContinueButton() {
    // Back on the next button after the gift bar's "no thanks": it only leads on now.
    if (giftOpened_) {
        NextBtn();
        return;
    }
    if (!beginPath()) return;
    // The level number was advanced when the screen started: past the first levels, every win
    // goes through the gift-football progress.
    const bool straight = GameConstants::getLevelNumber() <= kLastStraightReload;
    {
        auto move = GameConstants::writeGroup("levelReward");
        if (!straight) {
            planGiftStep();
            storeGiftStep(move);
        }
        CoinCollection(levelReward(), [this, straight] { straight ? NextBtn() : SetCurrentRewardSprite(); });
    }
    show(nextBtn, false);
    for (auto& button : levelEndButtons) show(button, false);
}

// Only notes the choice and asks for the video. The path is not claimed yet, so a cancelled or
// unavailable video leaves the other buttons working.
void LevelCompleteScript::RewardRequests(int rewardType) {
    if (leaving()) return;
    AdIndex = rewardType;
    runtime().emit("RewardRequests", {{"reward", rewardType}});
    // A game scene started on its own has no ad layer: nothing could ever answer the request.
    if (AdController* ads = AdController::instance.get()) {
        ads->ShowAd(AdType::REWARDED);
    } else {
        NoadAvailable();
    }
}

void LevelCompleteScript::GiveReward() {
    engine::Log::info("Reward CAlled");
    // One reward per request: the answer clears the choice, so a second grant (or one meant for
    // another screen's request) buys nothing here.
    const int choice = AdIndex;
    AdIndex = -1;
    // The gift fill is handled before beginPath, because the path was already claimed when the bar
    // was reached through ContinueButton.
    if (choice == kGiftFillChoice) {
        fillGiftNow();
        return;
    }
    // beginPath stands last so that a choice out of range is dropped without claiming the path and
    // freezing the buttons.
    if (choice < 0 || choice > static_cast<int>(AdRewardType::TwoxReward) || !beginPath()) return;
    runtime().emit("GiveReward", {{"reward", choice}});
    switch (static_cast<AdRewardType>(choice)) {
        case AdRewardType::Coins: {
            const int coins = levelReward() + kBonusCoins;
            CoinCollection(coins, [this] { NextBtn(); });
            setFigure(constantcoinsTxt, coins);
            engine::Log::info("Coins COllected +60 " + std::to_string(levelReward()) + std::to_string(kBonusCoins));
            break;
        }
        case AdRewardType::PlayAgain: playAgain(); break;
        case AdRewardType::TwoxReward: {
            // Doubles the whole level reward, pickups included: 170 would pay 340.
            const int coins = 2 * levelReward();
            CoinCollection(coins, [this] { NextBtn(); });
            setFigure(constantcoinsTxt, coins);
            engine::Log::info("Coins COllected 2x " + std::to_string(coins));
            break;
        }
    }
}

void LevelCompleteScript::RewardCancelled() {
    // The gift bar's video was not watched: its button is offered again.
    if (AdIndex == kGiftFillChoice && !giftUnlocked_) show(fillBtn, true);
    AdIndex = -1;
}

// Answers a request that found no video. The choice is cleared so that a later grant pays nothing,
// and a gift fill gets its button back, since FillRewardBtn hid it.
void LevelCompleteScript::NoadAvailable() {
    if (AdIndex == kGiftFillChoice && !giftUnlocked_) show(fillBtn, true);
    AdIndex = -1;
    show(noadAvailabel, true);
}

void LevelCompleteScript::GiveBonusCoins() {
    if (!beginPath()) return;
    CoinCollection(levelReward() + kBonusCoins, [this] { NextBtn(); });
    if (constantcoinsTxt) constantcoinsTxt->text = "150 + 60 ";
}

void LevelCompleteScript::PlayAgainButton() {
    if (beginPath()) playAgain();
}

// Pays no coins. The win already advanced the stored number, so one is taken off: 5 goes back to
// 4, while 0 stays 0.
void LevelCompleteScript::playAgain() {
    // Back to the level just won. Never below the first level, whatever the stored number was.
    GameConstants::setLevelNumber(std::max(0, GameConstants::getLevelNumber() - 1));
    NextBtn();
}

void LevelCompleteScript::NextBtn() {
    // However many ways off the screen end in a reload (the gift bar's timer, its buttons), the
    // level reloads once.
    if (reloadAsked_) return;
    reloadAsked_ = true;
    // Drops the timer set by giftFilled when a button gets here first.
    cancelInvoke("NextBtn");
    GameManager::ReloadLevel(runtime());
}

// Claims the path like the other exits, but credits nothing and asks for no reload here; the game
// manager opens the chest menu.
void LevelCompleteScript::EnableChestBoxPanel() {
    if (!beginPath()) return;
    if (GameManager* gm = GameManager::instance.get()) gm->EnableChestMenu();
}

void LevelCompleteScript::EnableNextBtn() { show(nextBtn, true); }

void LevelCompleteScript::planGiftStep() {
    giftStep_ = GiftStep{};
    giftStep_.planned = true;
    playerData = std::make_unique<FootballData>();
    const std::vector<Data> none;
    const std::vector<Data>& balls = customizationData ? customizationData->footballData : none;
    for (int i = kFirstGiftFootball; i < static_cast<int>(balls.size()); ++i) {
        if (balls[static_cast<std::size_t>(i)].productType != ProductType::gift) continue;
        if (storedCardStatus(playerData->GetData(i)) != cardStatus::not_Purchased) continue;
        giftStep_.target = i;
        break;
    }
    // A damaged store's progress is read as what it can have been.
    giftStep_.from = std::clamp(GameConstants::GetFillAmount(), 0.0f, 1.0f - kGiftStep);
    giftStep_.to = giftStep_.from >= 1.0f - kGiftStep ? 1.0f : giftStep_.from + kGiftStep;
}

void LevelCompleteScript::storeGiftStep(engine::SettingsWriteGroup& move) {
    // No gift football left: the stored progress is left as it was.
    if (giftStep_.target < 0) return;
    giftStep_.stored = true;
    if (giftStep_.to < kGiftUnlockAt) {
        GameConstants::SetFillAmount(giftStep_.to);
        return;
    }
    // The full bar restarts only with the gift stored.
    GameConstants::SetFillAmount(0.0f);
    FootballData().SetData(giftStep_.target, static_cast<int>(cardStatus::available));
    move.note({MoveFigures::owned, GameConstants::itemKey(GameConstants::footballs, giftStep_.target)});
}

void LevelCompleteScript::SetCurrentRewardSprite() {
    runtime().emit("SetCurrentRewardSprite");
    show(Coins, false);
    if (!giftStep_.planned) planGiftStep();
    const int target = giftStep_.target;
    if (target < 0) {
        NextBtn();
        return;
    }
    giftOpened_ = true;
    currentIndex = target;
    if (foolballrendere && customizationData)
        foolballrendere->sprite = customizationData->footballData[static_cast<std::size_t>(target)].productSprit;
    show(giftView, true);
    const float f = giftStep_.from;
    if (fillRewardImage) fillRewardImage->fillAmount = f;
    setFigure(renderFillAmount, static_cast<long long>(f * 100.0f));
    const float t = giftStep_.to;
    if (t >= 1.0f) {
        show(fillBtn, false);  // nothing left to fill
        if (confity && cameraTans) {
            engine::Entity& burst = confity.instantiate(runtime(), cameraTans->transform().position(),
                                                        cameraTans->transform().rotation(), cameraTans.get());
            burst.transform().setLocalPosition({0.0f, 0.39f, 7.12f});
        }
    }
    runtime().emit("giftProgress", {{"item", target}, {"from", f}, {"to", t}});
    fillRendereringImage(t, f);
}

// Animates the bar and its percentage together, replacing a fill still under way. The image's
// tween, not the counter, calls giftFilled at the end.
void LevelCompleteScript::fillRendereringImage(float toBeFilled, float fillammount) {
    show(Coins, false);
    // Each fill takes a new number, and its completion counts only while that number is the
    // latest. A replaced fill therefore cannot store its smaller target or start the reload timer.
    const int run = ++fillRun_;
    engine::TweenModule& tweens = engine::TweenModule::of(runtime());
    if (renderFillAmount) tweens.kill(*renderFillAmount);
    if (fillRewardImage) {
        tweens.kill(*fillRewardImage);
        engine::Tweens::fill(*fillRewardImage, toBeFilled, kGiftFill).onComplete([this, run, toBeFilled] {
            if (run == fillRun_) giftFilled(toBeFilled);
        });
    }
    engine::Handle<engine::Text> figure = renderFillAmount;
    // Fractions are cut to whole percents, so 0.5 to 0.75 counts from 50 to 75. The label is
    // passed along so that the kill above can find this counter.
    engine::Tweens::counter(
        runtime(), static_cast<int>(fillammount * 100.0f), static_cast<int>(toBeFilled * 100.0f), kGiftFill,
        [figure](int v) mutable {
            if (figure) figure->text = engine::formatInteger(v);
        },
        renderFillAmount.get());
}

void LevelCompleteScript::giftFilled(float target) {
    engine::Log::info("EquipButtonSettoTrue" + engine::formatDecimal(target));
    // What continue stored with the coins is only shown here; a fill that goes further (the fill
    // video) stores its own step.
    const bool stored = giftStep_.stored && target <= giftStep_.to;
    if (target >= kGiftUnlockAt) {
        giftUnlocked_ = true;
        show(equipBtn, true);
        show(Coins, false);
        show(fillBtn, false);
        engine::Log::error("Equip Button set to active");
        playerData = std::make_unique<FootballData>();
        if (!stored) {
            auto move = GameConstants::writeGroup("giftFill");
            giftStep_.to = target;
            storeGiftStep(move);
        }
        runtime().emit("giftUnlocked", {{"item", currentIndex}});
        return;
    }
    if (!stored) GameConstants::SetFillAmount(target);
    invoke("NextBtn", kGiftNextDelay);
}

// Completes the bar after a watched video, starting from the fill now on show, even in
// mid-animation. A grant that comes after the unlock or the reload request is ignored.
void LevelCompleteScript::fillGiftNow() {
    if (!giftOpened_ || giftUnlocked_ || reloadAsked_) return;
    // A partial fill may already have set the reload timer, which would cut off the new animation.
    cancelInvoke("NextBtn");
    const float from = fillRewardImage ? fillRewardImage->fillAmount : 0.0f;
    runtime().emit("GiveReward", {{"reward", kGiftFillChoice}});
    fillRendereringImage(1.0f, from);
}

// Does not test leaving(), which is already true once ContinueButton has claimed the path. The
// button is hidden while the request is out; a cancelled or missing video shows it again.
void LevelCompleteScript::FillRewardBtn() {
    if (!giftOpened_ || giftUnlocked_ || reloadAsked_) return;
    show(fillBtn, false);
    AdIndex = kGiftFillChoice;
    runtime().emit("RewardRequests", {{"reward", kGiftFillChoice}});
    if (AdController* ads = AdController::instance.get()) {
        ads->ShowAd(AdType::REWARDED);
    } else {
        NoadAvailable();
    }
}

void LevelCompleteScript::EquipBtn() {
    if (!giftUnlocked_ || reloadAsked_) return;
    {
        // Every football worn before gives way to the gift in one commit.
        auto move = GameConstants::writeGroup("equip");
        playerData = std::make_unique<FootballData>();
        if (playerData->GetData(0) == static_cast<int>(cardStatus::not_Purchased))
            playerData->SetData(0, static_cast<int>(cardStatus::selected));
        const int count = customizationData ? static_cast<int>(customizationData->footballData.size()) : 0;
        for (int i = 0; i < count; ++i)
            if (playerData->GetData(i) == static_cast<int>(cardStatus::selected))
                playerData->SetData(i, static_cast<int>(cardStatus::available));
        playerData->SetData(currentIndex, static_cast<int>(cardStatus::selected));
        if (customizationData && currentIndex >= 0 && currentIndex < count)
            *customizationData->footballMaterial =
                customizationData->footballData[static_cast<std::size_t>(currentIndex)].productTexture;
    }
    runtime().emit("equip", {{"family", "football"}, {"item", currentIndex}});
    NextBtn();
}

// Closes the gift view without touching the store, so an unlocked football stays owned but is not
// put on. The next button must be made interactable again, because beginPath froze it.
void LevelCompleteScript::NoThanksBtn() {
    show(giftView, false);
    show(fillBtn, false);
    show(equipBtn, false);
    show(noThanksBtn, false);
    show(nextBtn, true);
    if (nextBtn)
        if (auto* button = nextBtn->get<engine::Button>()) button->interactable = true;
    for (auto& button : levelEndButtons) show(button, false);
}

void LevelCompleteScript::flyCoins(int rewardCoins) {
    engine::Runtime& rt = runtime();
    const glm::vec3 target = coinsTrans ? glm::vec3(coinsTrans->position(), 0.0f) : glm::vec3(0.0f);
    for (int i = 0; i < kFlyingCoins; ++i) {
        if (!coin) break;
        engine::Entity& flyer = coin.instantiate(rt, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &entity());
        if (auto* rect = flyer.get<engine::RectTransform>()) rect->anchoredPosition = coinStart(rt.random());
        const double delay = kCountStart + 0.05 * i;
        const double flight = i == 0 ? 0.7 : 0.5;
        engine::Tweens::scale(flyer, 1.0f, flight).setDelay(delay);
        engine::Tween& move = engine::Tweens::move(flyer, target, flight).setDelay(delay);
        if (i == 0) {
            move.onStart([this, rewardCoins] {
                runtime().emit("addCoins", {{"amount", rewardCoins}});
                addCoins.raise();
            });
        }
    }
}

void LevelCompleteScript::showBalance() { setFigure(coinsTxt, GameConstants::GetCoins()); }

void LevelCompleteScript::showCredit(int rewardCoins) {
    // The balance reads what the store holds from the moment the credit lands; the coins that
    // fly to it afterwards are the show, not the sum.
    showBalance();
    flyCoins(rewardCoins);
}

void LevelCompleteScript::CoinCollection(int rewardCoins, std::function<void()> action) {
    // The credit never waits for the show: a reload or a crash mid-flight keeps the coins.
    const int after = creditCoins(rewardCoins);
    runtime().emit("coinsCredited", {{"amount", rewardCoins}, {"total", after}});
    showCredit(rewardCoins);
    // The reward display keeps its figure while the coins leave it: counted down to 0 under a
    // balance that has already gone up, it read as coins taken away.
    engine::Tweens::delayedCall(
        runtime(), kCountStart + kRewardCount,
        [this, action = std::move(action)] {
            show(levelpassTxt, false);
            show(reward, false);
            if (action) action();
        },
        this);
}

const engine::OpTable* LevelCompleteScript::operations() const {
    // The table is built on the first call and shared by all instances. Its strings are the names
    // these methods are reached by, so renaming one means changing whatever uses that name.
    static const engine::OpTable table = engine::OpTable::of<LevelCompleteScript>({
        {"ContinueButton", &LevelCompleteScript::ContinueButton},
        {"RewardRequests", &LevelCompleteScript::RewardRequests},
        {"GiveBonusCoins", &LevelCompleteScript::GiveBonusCoins},
        {"NextBtn", &LevelCompleteScript::NextBtn},
        {"PlayAgainButton", &LevelCompleteScript::PlayAgainButton},
        {"EnableChestBoxPanel", &LevelCompleteScript::EnableChestBoxPanel},
        {"GiveReward", &LevelCompleteScript::GiveReward},
        {"NoadAvailable", &LevelCompleteScript::NoadAvailable},
        {"EnableNextBtn", &LevelCompleteScript::EnableNextBtn},
        {"SetCurrentRewardSprite", &LevelCompleteScript::SetCurrentRewardSprite},
        {"EquipBtn", &LevelCompleteScript::EquipBtn},
        {"NoThanksBtn", &LevelCompleteScript::NoThanksBtn},
        {"FillRewardBtn", &LevelCompleteScript::FillRewardBtn},
    });
    return &table;
}

std::vector<engine::RequiredReference> LevelCompleteScript::requiredReferences() const {
    // The gift view's parts are not listed; the code that uses them tests each handle first. For
    // the offers, only an empty list counts as missing.
    return {{"rewardcoinTxt", rewardcoinTxt},
            {"coinsTxt", coinsTxt},
            {"constantcoinsTxt", constantcoinsTxt},
            {"coin", coin},
            {"coinsTrans", coinsTrans},
            {"sprites", sprites},
            {"levelpassTxt", levelpassTxt},
            {"reward", reward},
            {"nextBtn", nextBtn},
            {"ChestBoxButton", ChestBoxButton},
            {"Coins", Coins},
            {"noadAvailabel", noadAvailabel},
            {"levelEndButtons", !levelEndButtons.empty()}};
}

}  // namespace velmora
