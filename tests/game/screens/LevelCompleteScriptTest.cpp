#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"
#include "game/screens/ResultScreensWorld.h"
#include "services/ads/AdController.h"

using namespace velmora;
using testing_support::ResultScreensWorld;
using Reward = LevelCompleteScript::AdRewardType;

namespace {

int visibleOffers(const LevelCompleteScript& s) {
    int n = 0;
    for (const auto& b : s.levelEndButtons) n += ResultScreensWorld::shown(b) ? 1 : 0;
    return n;
}

bool pressable(const engine::Handle<engine::Entity>& e) { return e && e->get<engine::Button>()->interactable; }

// The pictures and texts drawn inside the named panel's rectangle, the panel left out.
int drawnInside(ResultScreensWorld& w, const std::string& panel) {
    const auto nodes = engine::UiTree::collect(w.runtime, {1080, 1920});
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const engine::UiNode& n : nodes) {
        if (n.entity->name() != panel) continue;
        for (glm::vec2 c : n.bounds.screenCorners()) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
    }
    int drawn = 0;
    for (const engine::UiNode& n : nodes) {
        const glm::vec2 c = n.bounds.screenCenter();
        if (n.entity->name() == panel || c.x < lo.x || c.x > hi.x || c.y < lo.y || c.y > hi.y) continue;
        const auto* image = n.entity->get<engine::Image>();
        const auto* text = n.entity->get<engine::Text>();
        if ((image && !image->sprite.empty()) || (text && !text->text.empty())) ++drawn;
    }
    return drawn;
}

TEST(LevelCompleteScreen, StartsOnceAdvancingTheLevelAndShowingTheRewardAndOneOffer) {
    ResultScreensWorld w(0, 40);
    std::size_t announced = 0;
    LevelCompleteScript::OnLevelCompletePanel.add(&w, [&announced] { ++announced; });
    LevelCompleteScript& s = w.win(4);
    EXPECT_EQ(GameConstants::getLevelNumber(), 1);  // a fresh install's first win stores 1
    EXPECT_EQ(w.text(s.constantcoinsTxt), "154");
    EXPECT_EQ(w.text(s.rewardcoinTxt), "154");
    EXPECT_EQ(w.text(s.coinsTxt), "40");
    EXPECT_EQ(visibleOffers(s), 1);
    EXPECT_FALSE(w.shown(s.ChestBoxButton));
    EXPECT_TRUE(w.shown(s.nextBtn));
    EXPECT_TRUE(w.shown(s.Coins));
    EXPECT_FALSE(s.headerCaption->text.empty());

    // Shown again (back from another panel): the level was won once.
    w.gm().EnableChestMenu();
    w.gm().ImplementNextState();
    w.frame();
    EXPECT_EQ(GameConstants::getLevelNumber(), 1);
    EXPECT_EQ(announced, 1u);
    EXPECT_EQ(w.count("OnLevelCompletePanel"), 1u);
    LevelCompleteScript::OnLevelCompletePanel.remove(&w);
}

TEST(LevelCompleteScreen, TheHeaderAndTheOfferAreDrawnFromTheSeededSource) {
    std::set<std::string> headers;
    std::set<int> offers;
    for (int seed = 1; seed <= 12; ++seed) {
        ResultScreensWorld w;
        w.runtime.random().seed(static_cast<std::uint64_t>(seed));
        LevelCompleteScript& s = w.win(0);
        headers.insert(s.headerCaption->text);
        // Whatever caption was picked, nothing on the banner reads another one.
        for (const engine::Entity* e : s.levelpassTxt->children()) {
            if (const auto* t = e->get<engine::Text>()) {
                EXPECT_EQ(t->text, s.headerCaption->text);
            }
        }
        for (std::size_t i = 0; i < s.levelEndButtons.size(); ++i)
            if (w.shown(s.levelEndButtons[i])) offers.insert(static_cast<int>(i));
    }
    EXPECT_GT(headers.size(), 1u);
    EXPECT_EQ(offers.size(), 3u);
}

struct Collection {
    const char* path;
    int picked;
    int paid;
};

// Continue pays C + 150, the bonus video C + 210 and the double video 2 × C + 300: credited and
// shown on the balance at once, the first coin off (and addCoins) at 0.5 s, the reward display
// keeping its figure until it hides with the header at 2 s, and the next level loads a second later.
TEST(LevelCompleteScreen, EachPathPaysItsCoinsOnTheCollectionsClock) {
    const Collection cases[] = {{"continue", 0, 150}, {"continue", 4, 154}, {"coins", 0, 210},
                                {"coins", 4, 214},    {"double", 0, 300},   {"double", 4, 308}};
    for (const Collection& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " with C = " + std::to_string(c.picked));
        ResultScreensWorld w(0, 1000);
        LevelCompleteScript& s = w.win(c.picked);
        std::size_t sounds = 0;
        LevelCompleteScript::addCoins.add(&w, [&sounds] { ++sounds; });
        const double t0 = w.runtime.time().time;
        const std::string shownReward = w.text(s.rewardcoinTxt);
        if (std::string(c.path) == "continue") {
            s.ContinueButton();
        } else {
            s.AdIndex = static_cast<int>(std::string(c.path) == "coins" ? Reward::Coins : Reward::TwoxReward);
            AdController::gaveRewardMethod.raise();
        }
        EXPECT_EQ(GameConstants::GetCoins(), 1000 + c.paid);
        if (std::string(c.path) != "continue") {
            EXPECT_EQ(w.text(s.constantcoinsTxt), std::to_string(c.paid));
        }
        const std::string total = std::to_string(1000 + c.paid);
        EXPECT_EQ(w.text(s.coinsTxt), total);
        const auto at = [&](double t) { w.seconds(t0 + t - w.runtime.time().time); };

        at(0.45);
        EXPECT_EQ(sounds, 0u);
        at(1.6);
        EXPECT_EQ(sounds, 1u);
        EXPECT_NEAR(w.firstAt("addCoins") - t0, 0.5, 0.02);
        EXPECT_EQ(w.text(s.coinsTxt), total);
        at(1.9);
        EXPECT_EQ(w.text(s.rewardcoinTxt), shownReward);
        EXPECT_TRUE(w.shown(s.levelpassTxt));
        at(2.02);
        EXPECT_FALSE(w.shown(s.levelpassTxt));
        EXPECT_FALSE(w.shown(s.reward));
        EXPECT_EQ(w.count("coinsCredited"), 1u);
        EXPECT_EQ(w.text(s.coinsTxt), total);
        at(3.1);
        ASSERT_EQ(w.count("sceneReload"), 1u);
        EXPECT_NEAR(w.firstAt("sceneReload") - t0, 3.0, 0.03);
        LevelCompleteScript::addCoins.remove(&w);
    }
}

// The first four levels reload straight after the coins; from the level shown as 5 on, the gift
// progress comes first (2 s of filling, 3 s of showing it, then the 1 s fade).
TEST(LevelCompleteScreen, ContinueGoesThroughTheGiftProgressFromTheLevelShownAsFive) {
    for (const int stored : {0, 3, 4, 9}) {
        SCOPED_TRACE("stored level " + std::to_string(stored));
        ResultScreensWorld w(stored);
        w.win(0).ContinueButton();
        EXPECT_EQ(GameConstants::getLevelNumber(), stored + 1);
        w.seconds(2.1);
        EXPECT_EQ(w.count("SetCurrentRewardSprite"), stored >= 4 ? 1u : 0u);
        EXPECT_EQ(w.count("sceneReload") + w.runtime.sceneLoadPending(), 0u);
        w.seconds(stored >= 4 ? 6.1 : 1.1);
        EXPECT_EQ(w.count("sceneReload"), 1u);
    }
}

TEST(LevelCompleteScreen, ThreeKeysLeaveOnlyTheChestAndContinue) {
    for (const int keys : {2, 3}) {
        SCOPED_TRACE(std::to_string(keys) + " keys");
        ResultScreensWorld w(0, 0, keys);
        LevelCompleteScript& s = w.win(0);
        EXPECT_EQ(visibleOffers(s), keys == 3 ? 0 : 1);
        EXPECT_EQ(w.shown(s.ChestBoxButton), keys == 3);
        EXPECT_EQ(w.shown(s.Coins), keys != 3);
        EXPECT_TRUE(w.shown(s.nextBtn));
        w.frame();
        // The reward card is never an empty panel: the keys take the coins' place.
        EXPECT_GE(drawnInside(w, "RewardCard"), 4);
        if (keys != 3) continue;
        s.ChestBoxButton->get<engine::Button>()->click();
        EXPECT_TRUE(w.gm().uiElements.chestboxPanel->activeSelf());
        EXPECT_FALSE(w.passedPanel().activeSelf());
        EXPECT_EQ(w.gm().myCurrentState, GameState::passed);
    }
}

// Winning the level stored as 7 stores 8; the play-again video takes it back to 7 and reloads.
// At the first level, or pressed twice, it never goes below 0.
TEST(LevelCompleteScreen, PlayAgainTakesTheAdvanceBackOnceAndNeverBelowTheFirstLevel) {
    {
        ResultScreensWorld w(7, 100);
        LevelCompleteScript& s = w.win(3);
        EXPECT_EQ(GameConstants::getLevelNumber(), 8);
        s.AdIndex = static_cast<int>(Reward::PlayAgain);
        AdController::gaveRewardMethod.raise();
        EXPECT_EQ(GameConstants::getLevelNumber(), 7);
        EXPECT_EQ(GameConstants::GetCoins(), 100);
        w.seconds(1.1);
        EXPECT_EQ(w.count("sceneReload"), 1u);
        w.frames(2);
        EXPECT_EQ(w.count("levelBuilt"), 2u);
        EXPECT_NE(testing_support::traceLines(w.runtime.trace(), "levelBuilt").back().find(R"("level":7)"),
                  std::string::npos);
    }
    {
        ResultScreensWorld w(0);
        LevelCompleteScript& s = w.win(0);
        s.PlayAgainButton();
        s.PlayAgainButton();
        EXPECT_EQ(GameConstants::getLevelNumber(), 0);
    }
}

// Each request buys one reward: the answer (grant, cancel or no video) clears the choice, and once
// a way off the screen has started every button that leaves it stops reacting.
TEST(LevelCompleteScreen, OneRewardPerRequestAndOneWayOff) {
    {
        ResultScreensWorld w(0, 0);
        LevelCompleteScript& s = w.win(0);
        AdController::gaveRewardMethod.raise();  // no choice made here: nothing
        EXPECT_EQ(GameConstants::GetCoins(), 0);
        s.AdIndex = static_cast<int>(Reward::TwoxReward);
        AdController::gaveRewardMethod.raise();
        AdController::gaveRewardMethod.raise();
        EXPECT_EQ(GameConstants::GetCoins(), 300);
        EXPECT_EQ(s.AdIndex, -1);
        EXPECT_FALSE(pressable(s.nextBtn));
        for (const auto& b : s.levelEndButtons) EXPECT_FALSE(pressable(b));
        s.ContinueButton();  // a press that reached it anyway
        s.GiveBonusCoins();
        EXPECT_EQ(GameConstants::GetCoins(), 300);
    }
    for (engine::Event<>* answer : {&AdController::cancelRewardedAdMethod, &AdController::noRewardedVideoMethod}) {
        ResultScreensWorld w(0, 0);
        LevelCompleteScript& s = w.win(0);
        s.AdIndex = static_cast<int>(Reward::Coins);
        answer->raise();
        AdController::gaveRewardMethod.raise();
        EXPECT_EQ(GameConstants::GetCoins(), 0);
        EXPECT_EQ(w.shown(s.noadAvailabel), answer == &AdController::noRewardedVideoMethod);
        EXPECT_TRUE(pressable(s.nextBtn));
    }
    {
        // With no ad layer (the game scene started on its own) a request is answered at once.
        ResultScreensWorld w(0, 0);
        LevelCompleteScript& s = w.win(0);
        s.RewardRequests(static_cast<int>(Reward::TwoxReward));
        EXPECT_TRUE(w.shown(s.noadAvailabel));
        EXPECT_EQ(s.AdIndex, -1);
    }
}

TEST(LevelCompleteScreen, ABalanceAtTheTopOfTheRangeStaysThere) {
    ResultScreensWorld w(0, std::numeric_limits<int>::max() - 10);
    w.win(4).ContinueButton();
    EXPECT_EQ(GameConstants::GetCoins(), std::numeric_limits<int>::max());
}

// However often continue, next and the offer are pressed, the scene reloads once: fade at once,
// load after 1 s.
TEST(LevelCompleteScreen, EveryWayOffEndsInOneReload) {
    ResultScreensWorld w(0);
    LevelCompleteScript& s = w.win(0);
    s.NextBtn();
    const double t0 = w.runtime.time().time;
    w.frames(3);
    EXPECT_TRUE(w.fade().entity().activeSelf());
    EXPECT_GT(w.fade().alpha(), 0.0f);
    s.NextBtn();
    s.ContinueButton();
    s.PlayAgainButton();
    EXPECT_EQ(GameConstants::GetCoins(), 0);  // no path starts under the fade
    EXPECT_EQ(GameConstants::getLevelNumber(), 1);
    w.seconds(3.0);
    ASSERT_EQ(w.count("sceneReload"), 1u);
    EXPECT_NEAR(w.firstAt("sceneReload") - t0, 1.0, 0.03);
    EXPECT_EQ(w.count("sceneLoaded"), 2u);  // the first load and one reload
}

}  // namespace
