#include "game/screens/RewardPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiTree.h"
#include "game/screens/ResultScreensWorld.h"
#include "services/ads/AdController.h"
#include "store/GameConstants.h"
#include "support/AnalyticsWorld.h"
#include "support/TraceQuery.h"

using testing_support::ResultScreensWorld;
using velmora::GameConstants;
using velmora::RewardPanel;

namespace {

// The level-complete screen of the shipped scene, with its multiplier offer.
struct MultiplierWorld : ResultScreensWorld {
    RewardPanel* panel = nullptr;
    // Level 3 with no reward keys, because three keys would bring up the chest button and hide
    // this offer.
    explicit MultiplierWorld(int coins = 0) : ResultScreensWorld(3, coins) {
        win(0);
        frame();
        panel = runtime.findEntity("MultiplierPanel")->get<RewardPanel>();
    }
    std::string caption() const { return panel->rewardBtnTxt->text; }
    std::string amount() const { return panel->rewardTxt->text; }
};

TEST(RewardPanel, TheSliderValueRoundsHalvesToEvenAndShowsItsMultiplierAndAmount) {
    MultiplierWorld w;
    struct Case {
        float value;
        const char* caption;
        const char* amount;
    };
    // The five positions read 5X, 3X, 2X, 3X, 5X, and each amount is 150 times the multiplier.
    // Halves go to the even neighbour: 2.5 and 1.5 both give position 2 (2X, 300), 3.5 gives 4
    // (5X, 750) and 0.5 gives 0 (5X, 750).
    const Case cases[] = {{2.5f, "GET 2X", "300"}, {3.5f, "GET 5X", "750"}, {0.49f, "GET 5X", "750"},
                          {0.5f, "GET 5X", "750"}, {1.5f, "GET 2X", "300"}, {1.2f, "GET 3X", "450"},
                          {4.0f, "GET 5X", "750"}};
    // The sweep would move the slider between the cases.
    w.panel->animSlider.get()->pause();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        w.panel->rewardSlider->setValue(c.value);
        EXPECT_EQ(w.caption(), c.caption);
        EXPECT_EQ(w.amount(), c.amount);
    }
    // A slider wider than the five positions still reads one of them.
    EXPECT_EQ(w.panel->position(7.0f), 4);
    EXPECT_EQ(w.panel->position(-3.0f), 0);
}

struct Box {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    glm::vec2 centre() const { return (lo + hi) * 0.5f; }
};

Box boxOf(engine::Runtime& rt, const engine::Entity& e) {
    Box b;
    for (const engine::UiNode& n : engine::UiTree::collect(rt, {1080, 1920}))
        if (n.entity == &e)
            for (glm::vec2 c : n.bounds.screenCorners()) {
                b.lo = glm::min(b.lo, c);
                b.hi = glm::max(b.hi, c);
            }
    return b;
}

// Wherever the sweep is, the marker stays on the bar; on a position it frames that position's
// figure, and its middle is open so the figure is not covered.
TEST(RewardPanel, TheMarkerFramesItsFigureAndStaysOnTheBar) {
    MultiplierWorld w;
    w.panel->animSlider.get()->pause();
    engine::Entity& bar = w.panel->rewardSlider->entity();
    const engine::Entity& marker = w.panel->rewardSlider->handleRect->entity();
    const engine::SpriteDef* look = engine::SpriteLibrary::shared().find(marker.get<engine::Image>()->sprite);
    ASSERT_NE(look, nullptr);
    for (const engine::SpriteLayer& l : look->layers)
        EXPECT_FALSE(l.box.x < 0.5f && l.box.z > 0.5f && l.box.y < 0.5f && l.box.w > 0.5f)
            << "a layer fills its middle";
    for (const float value : {0.0f, 0.4f, 1.0f, 2.0f, 2.6f, 3.0f, 4.0f}) {
        SCOPED_TRACE(value);
        w.panel->rewardSlider->setValue(value);
        w.frame();
        const Box b = boxOf(w.runtime, bar), m = boxOf(w.runtime, marker);
        EXPECT_GE(m.lo.x, b.lo.x - 0.5f);
        EXPECT_LE(m.hi.x, b.hi.x + 0.5f);
        if (value != std::floor(value)) continue;
        // The figure the button offers ("5X" of "GET 5X"), of which one sits right under the marker.
        float nearest = 1e9f;
        for (const engine::Entity* child : bar.children())
            if (const auto* t = child->get<engine::Text>(); t && t->text == w.caption().substr(4))
                nearest = std::min(nearest, glm::distance(boxOf(w.runtime, *child).centre(), m.centre()));
        EXPECT_LT(nearest, 1.0f);
    }
}

TEST(RewardPanel, TheSweepRunsEndToEndAndRelabelsTheButtonAsItGoes) {
    MultiplierWorld w;
    std::set<std::string> captions;
    // Both start outside the slider's 0 to 4 range, so the first frame's reading replaces them.
    float low = 10.0f, high = -10.0f;
    for (int i = 0; i < 90; ++i) {
        w.frame();
        low = std::min(low, w.panel->rewardSlider->value());
        high = std::max(high, w.panel->rewardSlider->value());
        captions.insert(w.caption());
    }
    // The slider is read once a frame, so the limits stop a little short of 0 and 4 instead of
    // asking for the exact ends.
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 3.8f);
    EXPECT_EQ(captions, (std::set<std::string>{"GET 5X", "GET 3X", "GET 2X"}));
}

// The granted video pays the frozen multiplier once, whatever else is granted while the panel
// listens. The balance on the screen reads the new sum at once and stays there; the offer keeps
// its figure, now as what was won, and coins fly to the counter.
TEST(RewardPanel, ItsOwnGrantedVideoPaysOnceAndTheBalanceShowsItAtOnce) {
    MultiplierWorld w(100);
    velmora::LevelCompleteScript& screen = w.complete();
    w.panel->animSlider.get()->pause();
    w.panel->rewardSlider->setValue(2.7f);   // position 3: 3X, 450
    AdController::gaveRewardMethod.raise();  // someone else's video: nothing
    EXPECT_EQ(GameConstants::GetCoins(), 100);
    EXPECT_EQ(w.text(screen.coinsTxt), "100");

    w.panel->sliderVal = w.panel->position(w.panel->rewardSlider->value());
    w.panel->adRequested = true;
    w.panel->rewardSlider->setValue(0.0f);
    AdController::gaveRewardMethod.raise();
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(GameConstants::GetCoins(), 550);
    EXPECT_EQ(w.panel->rewardSlider->value(), 3.0f);
    EXPECT_EQ(w.count("coinsCredited"), 1u);
    EXPECT_EQ(w.text(screen.coinsTxt), "550");
    EXPECT_EQ(w.caption(), "GOT 3X");
    for (double t : {0.75, 1.0, 3.0}) {
        w.seconds(t);
        EXPECT_EQ(w.amount(), "450");
        EXPECT_EQ(w.text(screen.coinsTxt), "550");
    }
    EXPECT_EQ(w.count("addCoins"), 1u);

    // Continue afterwards pays the level's reward on top, shown at once too.
    screen.ContinueButton();
    EXPECT_EQ(w.text(screen.coinsTxt), "700");
}

// The "reward complete" event is the multiplier's own: another offer's granted video, heard while
// the panel listens, reports nothing in its name.
TEST(RewardPanel, OnlyItsOwnGrantedVideoIsReportedAsComplete) {
    testing_support::AnalyticsWorld world;
    world.readyHub();
    auto& panel = world.create("MultiplierPanel").add<RewardPanel>();
    world.frame();
    const auto completes = [] {
        std::size_t n = 0;
        for (const std::string& e : testing_support::AnalyticsWorld::sentTexts("analytics"))
            n += e.find("CoinsMultiplier_Reward_Complete") != std::string::npos ? 1 : 0;
        return n;
    };
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(completes(), 0u);
    panel.adRequested = true;
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(completes(), 1u);
}

TEST(RewardPanel, NoVideoOrACancelReArmsTheButtonAndTheSweep) {
    // Both failure events must undo the same frozen state, so each gets a fresh world with the
    // button off, the sweep paused and a request pending.
    for (engine::Event<>* outcome : {&AdController::noRewardedVideoMethod, &AdController::cancelRewardedAdMethod}) {
        MultiplierWorld w(100);
        w.panel->rewardBtn->interactable = false;
        w.panel->animSlider.get()->pause();
        w.panel->adRequested = true;
        outcome->raise();
        EXPECT_TRUE(w.panel->rewardBtn->interactable);
        EXPECT_FALSE(w.panel->animSlider.get()->paused());
        EXPECT_FALSE(w.panel->adRequested);
        AdController::gaveRewardMethod.raise();  // a late grant after the failure pays nothing
        EXPECT_EQ(GameConstants::GetCoins(), 100);
    }
}

TEST(RewardPanel, AnotherScreensFailedVideoLeavesAFrozenPanelFrozen) {
    MultiplierWorld w;
    w.panel->adRequested = true;
    w.panel->rewardBtn->interactable = false;
    // The grant uses up this panel's request, so the failure raised next belongs to another
    // screen. Re-arming on it would let the paid offer be taken twice.
    AdController::gaveRewardMethod.raise();
    AdController::noRewardedVideoMethod.raise();
    EXPECT_FALSE(w.panel->rewardBtn->interactable);
}

TEST(RewardPanel, WithoutAnAdLayerThePressLeavesTheOfferLive) {
    MultiplierWorld w;
    ASSERT_EQ(AdController::instance.get(), nullptr);
    w.panel->RewardedAdRequest();
    EXPECT_TRUE(w.panel->rewardBtn->interactable);
    EXPECT_FALSE(w.panel->animSlider.get()->paused());
    EXPECT_FALSE(w.panel->adRequested);
    EXPECT_EQ(w.count("RewardedAdRequest"), 1u);
}

TEST(RewardPanel, APressUnderTheLeavingReloadAsksForNothing) {
    MultiplierWorld w;
    // Once a reload is under way the press returns before it writes its trace line, hence a count
    // of 0 here against 1 in the test above.
    velmora::GameManager::ReloadLevel(w.runtime);
    w.panel->RewardedAdRequest();
    EXPECT_EQ(w.count("RewardedAdRequest"), 0u);
    EXPECT_TRUE(w.panel->rewardBtn->interactable);
}

TEST(RewardPanel, TheOfferGoesWithTheCoinOffersWhenTheChestButtonShows) {
    {
        MultiplierWorld plain;
        EXPECT_TRUE(plain.panel->entity().activeInHierarchy());
    }
    // Three stored keys bring up the chest button. The plain world above sits in its own scope so
    // that it is gone before this one is built, since gm() reads a single static instance.
    ResultScreensWorld keys(3, 0, 3);
    keys.win(0);
    keys.frame();
    engine::Entity* multiplier = nullptr;
    for (engine::Entity* child : keys.complete().Coins->children())
        if (child->name() == "MultiplierPanel") multiplier = child;
    ASSERT_NE(multiplier, nullptr);
    EXPECT_FALSE(multiplier->activeInHierarchy());
}

}  // namespace
