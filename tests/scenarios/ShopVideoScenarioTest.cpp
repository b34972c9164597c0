#include <gtest/gtest.h>

#include "game/level/GameManager.h"
#include "game/screens/CustomizeScript.h"
#include "support/ServicesWorld.h"

using testing_support::RewardOutcomes;
using testing_support::ServicesWorld;
using velmora::CustomizeScript;

namespace {

std::vector<int> highlighted(const CustomizeScript& shop) {
    std::vector<int> out;
    for (std::size_t i = 0; i < shop.cardList.size(); ++i)
        if (shop.cardList[i] && shop.cardList[i]->highlight && shop.cardList[i]->highlight->activeSelf())
            out.push_back(static_cast<int>(i));
    return out;
}

// In the shop of the launched game: a ball the player cannot afford and a video closed before
// its end leave only the worn ball marked, and the early close says why nothing came.
TEST(ShopVideoScenario, OnlyTheWornCardIsMarkedAndAnEarlyCloseSaysNoReward) {
    sdk::MediationProfile profile;
    profile.rewarded.closeAfterSeconds = 1.0;  // well before the video's end
    ServicesWorld world(profile, ServicesWorld::Start::launched);
    RewardOutcomes outcomes;
    world.seconds(4.0);
    ASSERT_EQ(world.runtime.activeSceneName(), "MainMenu");
    velmora::GameManager& gm = *velmora::GameManager::instance.get();
    gm.SwitchState(velmora::GameState::cutomization);
    world.frame();
    auto& shop = *gm.uiElements.customizePanel->get<CustomizeScript>();
    EXPECT_EQ(highlighted(shop), std::vector<int>{0});

    shop.ButtonClick(2);  // 500 coins, none held
    EXPECT_EQ(shop.notifyTxt->text, CustomizeScript::kNotEnoughCoins);
    EXPECT_EQ(highlighted(shop), std::vector<int>{0});
    shop.CloseMessage();

    shop.ButtonClick(3);  // a video ball
    EXPECT_FALSE(shop.notEnoughCoinPanel->activeSelf());
    world.seconds(2.0);
    EXPECT_EQ(outcomes.cancelled, 1);
    EXPECT_EQ(outcomes.gave, 0);
    EXPECT_TRUE(shop.notEnoughCoinPanel->activeSelf());
    EXPECT_EQ(shop.notifyTxt->text, CustomizeScript::kNoReward);
    EXPECT_EQ(highlighted(shop), std::vector<int>{0});
}

}  // namespace
