/*
 * Raises the ad controller's grant event with chosen values in GameConstants::RewardAdIndex and
 * checks which of the callback hub's reward events answer. The slot is global and the events are
 * static, so each test writes the slot before raising a grant and takes its own listeners off
 * afterwards. The hub only has to exist and be enabled, since it hears the grant through
 * AdController::gaveRewardMethod and no test calls it directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "services/ads/PluginCallBackManager.h"
#include "store/GameConstants.h"
#include "support/ServicesWorld.h"

using testing_support::ServicesWorld;
using velmora::GameConstants;

namespace {

struct Hub : ::testing::Test {
    ServicesWorld world;
    PluginCallBackManager& hub = world.create("PluginCallBackManager").add<PluginCallBackManager>();
    Hub() { world.frame(); }

    // Which of the reward events fire for one granted reward at this slot: their indexes in
    // rewardEvents(), once each.
    std::vector<int> firedAt(int slot) {
        const auto events = PluginCallBackManager::rewardEvents();
        std::vector<int> fired;
        int tag = 0;
        for (engine::Event<>* event : events) {
            const int index = tag++;
            // The index is captured by value because tag moves on with each event. The address of
            // fired serves as the listener key, so one remove per event is enough later.
            event->add(&fired, [&fired, index] { fired.push_back(index); });
        }
        GameConstants::RewardAdIndex = slot;
        AdController::gaveRewardMethod.raise();
        // The events outlive this call, so a listener left behind would write into a destroyed
        // vector at the next grant.
        for (engine::Event<>* event : events) event->remove(&fired);
        return fired;
    }
};

TEST_F(Hub, EverySlotFiresItsOwnEventOnceAndTenAndSixteenShareOne) {
    EXPECT_EQ(PluginCallBackManager::rewardEvents().size(), 39u);
    std::set<int> seen;
    for (int slot = 0; slot < PluginCallBackManager::kSlotCount; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const auto fired = firedAt(slot);
        ASSERT_EQ(fired.size(), 1u);
        // Slot 16 raises the event already recorded for slot 10, so its insert would return false.
        if (slot != 16) {
            EXPECT_TRUE(seen.insert(fired[0]).second);
        }
        EXPECT_EQ(GameConstants::RewardAdIndex, slot);  // the hub never clears the slot
    }
    EXPECT_EQ(firedAt(16), firedAt(10));
    EXPECT_EQ(PluginCallBackManager::eventForSlot(8), &PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_);
    EXPECT_EQ(PluginCallBackManager::eventForSlot(16), &PluginCallBackManager::RewardNotEnoughCoins_);
}

TEST_F(Hub, SlotsOutsideTheTableRaiseNothingButTheGrantIsLogged) {
    for (int slot : {-1, -2, 40}) {
        SCOPED_TRACE(slot);
        world.log.clear();
        EXPECT_TRUE(firedAt(slot).empty());
        EXPECT_TRUE(world.log.contains("Gave Rewards"));
    }
}

TEST_F(Hub, ListenersRunInTheirOrderAndADisabledHubFiresNothing) {
    std::string order;
    int first = 0, second = 0;
    PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_.add(&first, [&order] { order += "a"; });
    PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_.add(&second, [&order] { order += "b"; });
    GameConstants::RewardAdIndex = 8;
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(order, "ab");
    // RewardAdIndex is still 8 here, so the unchanged order comes from the disabled hub and not
    // from a missing slot.
    hub.setEnabled(false);
    world.frame();
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(order, "ab");
    PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_.remove(&first);
    PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_.remove(&second);
}

TEST_F(Hub, NoRewardedVideoOnlyLogs) {
    AdController::noRewardedVideoMethod.raise();
    EXPECT_TRUE(world.log.contains("No Rewards"));
}

}  // namespace
