#include "game/screens/GamePlayUiHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ball/BallController.h"
#include "game/feedback/VibrationsManager.h"
#include "game/level/GameManager.h"
#include "store/GameConstants.h"

namespace velmora {

namespace {

// Any fixed odd number: it only spreads the level numbers over the generator's seeds.
constexpr std::uint64_t kPickSeed = 0x9e3779b97f4a7c15ull;

void setAnchoredX(engine::Image& image, float x) {
    if (auto* rect = image.entity().get<engine::RectTransform>()) rect->anchoredPosition.x = x;
}

}  // namespace

int GamePlayUiHandler::shownLevel(int storedLevel) { return GameConstants::shownLevelNumber(storedLevel); }

int GamePlayUiHandler::litPips(int shown) { return shown > 0 ? shown % kPipRound : 0; }

void GamePlayUiHandler::onEnable() {
    subscriptions().add(BallController::Onpassed, this, &GamePlayUiHandler::GoalTxtAnimation);
    subscriptions().add(BallController::onGrabtheball, this, &GamePlayUiHandler::OnBallGrabed);
    // Back from the shop the balance may be another; the first time this is before the start,
    // which writes it again. Coins picked up in play show on the level-complete screen only.
    showCoins();
}

void GamePlayUiHandler::showCoins() {
    if (coinTxt) coinTxt->text = std::to_string(GameConstants::GetCoins());
}

void GamePlayUiHandler::onStart() {
    const int storedLevel = GameConstants::getLevelNumber();
    picks_.seed(kPickSeed ^ static_cast<std::uint64_t>(storedLevel));
    const int shown = shownLevel(storedLevel);
    if (levelTxt) levelTxt->text = "Level " + std::to_string(shown);
    const int lit = litPips(shown);
    for (std::size_t i = 0; i < levelfillers.size(); ++i)
        if (levelfillers[i]) levelfillers[i]->setActive(static_cast<int>(i) < lit);
    showCoins();
    if (greatJobTxt) greatJobTxt->entity().setActive(false);
    if (!covered()) {
        revealed_ = true;
        if (auto* group = hudGroup ? hudGroup->get<engine::CanvasGroup>() : nullptr) {
            group->alpha = 1.0f;
            group->blocksRaycasts = true;
        }
    }
}

void GamePlayUiHandler::onFrame() {
    if (!revealed_ && !covered()) reveal();
}

bool GamePlayUiHandler::covered() const {
    const engine::RectTransform* cover = coveredBy.get();
    if (!cover || !cover->isActiveAndEnabled()) return false;
    const glm::ivec2 screen = cover->screenSize();
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const glm::vec2 c : cover->resolve(screen).screenCorners()) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return hi.x > 0.0f && hi.y > 0.0f && lo.x < static_cast<float>(screen.x) && lo.y < static_cast<float>(screen.y);
}

void GamePlayUiHandler::reveal() {
    revealed_ = true;
    runtime().emit("HudShown");
    auto* group = hudGroup ? hudGroup->get<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    group->blocksRaycasts = true;
    engine::Tweens::fade(*group, 1.0f, kRevealSeconds);
}

void GamePlayUiHandler::OnBallGrabed(PlayerController*, engine::Transform&) {
    VibrationsManager::Instance().LightImpact();
    ShowGoalTexts();
}

void GamePlayUiHandler::showPicture(const std::vector<HeaderSprite>& pictures) {
    if (!greatJobTxt || pictures.empty()) return;
    const auto& picture = pictures[static_cast<std::size_t>(picks_.range(0, static_cast<int>(pictures.size())))];
    greatJobTxt->sprite = picture.sprite;
    greatJobTxt->setNativeSize();
    if (greatJobCaption) greatJobCaption->text = picture.caption;
}

void GamePlayUiHandler::ShowGoalTexts() {
    // The banner has the image until it leaves: a reception under it would snap it back to the
    // middle at scale 0 and hide it 0.8 s later, with the banner still under way.
    if (!greatJobTxt || banner_.playing()) return;
    praise_.kill();
    engine::Entity& picture = greatJobTxt->entity();
    picture.setActive(true);
    picture.transform().setLocalScale(glm::vec3(0.0f));
    showPicture(goalTexts);
    setAnchoredX(*greatJobTxt, 0.0f);
    engine::Handle<engine::Entity> shown(&picture);
    praise_ = engine::Tweens::scale(picture, 1.0f, kPraiseSeconds)
                  .setEase(engine::Ease::OutElastic)
                  .onComplete([shown] {
                      if (shown) shown->setActive(false);
                  })
                  .handle();
    runtime().emit("ShowGoalTexts", {{"picture", greatJobTxt->sprite}});
}

void GamePlayUiHandler::GoalTxtAnimation() {
    if (!greatJobTxt) return;
    engine::Entity& picture = greatJobTxt->entity();
    // A praise still popping would hide the image when it ends, halfway through the banner.
    praise_.kill();
    banner_.kill();
    picture.transform().setLocalScale(glm::vec3(1.0f));
    showPicture(goalSprites);
    setAnchoredX(*greatJobTxt, -kBannerEdgeX);
    auto* rect = picture.get<engine::RectTransform>();
    if (!rect) return;
    engine::Handle<engine::Entity> shown(&picture);
    // The shake draws its swings from the game's random source, but only once the goal has
    // decided the level. No ease is set: the motion keeps the tweens' default.
    engine::Sequence& sequence = engine::Tweens::sequence(runtime());
    sequence.append(engine::Tweens::anchorMoveX(*rect, 0.0f, kBannerInSeconds))
        .append(engine::Tweens::shakeRotation(picture, kBannerShakeSeconds, {0.0f, 0.0f, 15.0f}, 30, 90.0f, true))
        .append(engine::Tweens::anchorMoveX(*rect, kBannerEdgeX, kBannerOutSeconds));
    sequence
        .onStart([shown] {
            if (shown) shown->setActive(true);
        })
        .onComplete([shown] {
            if (shown) shown->setActive(false);
        });
    banner_ = sequence.handle();
    runtime().emit("GoalTxtAnimation", {{"banner", greatJobTxt->sprite}});
}

void GamePlayUiHandler::SkipBtn() {
    // One skip a level: the store moves on once, however often the button is pressed before the
    // scene goes, and not at all when a result screen has already asked for the reload.
    const GameManager* gm = GameManager::instance.get();
    if (skipped_ || (gm && gm->reloading())) return;
    skipped_ = true;
    const int next = GameConstants::nextLevelNumber(GameConstants::getLevelNumber());
    GameConstants::setLevelNumber(next);
    runtime().emit("SkipBtn", {{"level", next}});
    // Straight on to the next level: no fade, no wait.
    GameManager::ReloadLevel(runtime(), false);
}

const engine::OpTable* GamePlayUiHandler::operations() const {
    static const engine::OpTable table = engine::OpTable::of<GamePlayUiHandler>({
        {"ShowGoalTexts", &GamePlayUiHandler::ShowGoalTexts},
        {"SkipBtn", &GamePlayUiHandler::SkipBtn},
    });
    return &table;
}

std::vector<engine::RequiredReference> GamePlayUiHandler::requiredReferences() const {
    return {{"levelTxt", levelTxt}, {"coinTxt", coinTxt}, {"greatJobTxt", greatJobTxt}};
}

}  // namespace velmora
