/*
 * Checks the game's own analytics events: their names, their one parameter, and the flags in the
 * settings that keep most of them to one send per install. Every call first depends on the hub
 * being ready; then a flag built from what the call describes decides whether the event still goes
 * out. A failed send is logged and swallowed, so callers need no handling of their own. The
 * fixture opens the gate beforehand, while the last test leaves it closed to see what happens
 * then.
 */
#include <gtest/gtest.h>

#include "services/analytics/AnalyticsManagerDrelvant.h"
#include "support/AnalyticsWorld.h"

using testing_support::AnalyticsWorld;
using Levels = AnalyticsManagerDrelvant::LevelStates;
using Trigger = AnalyticsManagerDrelvant::Event_triggers;
using EventState = AnalyticsManagerDrelvant::Event_State;

namespace {

struct GameEvents : ::testing::Test {
    AnalyticsWorld world;
    AnalyticsManagerDrelvant* events = nullptr;

    // The hub is made ready first, since calls made before that are dropped without a trace. The
    // frame then gives the event manager its first update.
    void SetUp() override {
        world.readyHub();
        events = &AnalyticsManagerDrelvant::Instance();
        world.frame();
    }
    std::vector<std::string> sent() const { return AnalyticsWorld::sentTexts("analytics"); }
};

TEST_F(GameEvents, EachLevelStateIsSentOncePerInstall) {
    // Seven calls give four events. Lost, ended and win each have a flag for level 0, so the
    // repeated lost and the two later ended calls are dropped; win for level 4 has a flag of its
    // own.
    events->LevelsAnalytics(1, 0, Levels::lost);
    events->LevelsAnalytics(1, 0, Levels::ended);
    events->LevelsAnalytics(1, 0, Levels::lost);  // failing it again
    events->LevelsAnalytics(1, 0, Levels::ended);
    events->LevelsAnalytics(1, 0, Levels::win);  // passing it later
    events->LevelsAnalytics(1, 0, Levels::ended);
    events->LevelsAnalytics(1, 4, Levels::win);
    EXPECT_EQ(sent(), (std::vector<std::string>{"Levels lost=0", "Levels ended=0", "Levels win=0", "Levels win=4"}));
    // The flag's name joins the state and the level number, so renaming it would make existing
    // installs send their events again.
    EXPECT_EQ(world.runtime.settings().getInt("firebaselvlwin4"), 1);
}

TEST_F(GameEvents, TheEpisodeChoosesTheEventAndFlagFamily) {
    // The first argument picks the family: 1 sends Levels, 2 Missions and 3 RewardKick. Each
    // family has its own flag names, so the same level number does not collide between them.
    events->LevelsAnalytics(2, 3, Levels::restarted);
    events->LevelsAnalytics(3, 3, Levels::started);
    events->LevelsAnalytics(3, 3, Levels::restarted);  // nothing for this one
    events->LevelsAnalytics(4, 3, Levels::started);    // no such episode
    events->LevelsAnalytics(-1, 3, Levels::started);
    EXPECT_EQ(sent(), (std::vector<std::string>{"Missions restarted=3", "RewardKick started=3"}));
    auto& store = world.runtime.settings();
    EXPECT_TRUE(store.hasKey("firebaseMissionRestart3"));
    EXPECT_TRUE(store.hasKey("firebaseRewardKickstart3"));
    // A state without an event in its family must not leave a flag behind either.
    EXPECT_FALSE(store.hasKey("firebaseRewardKickRestart3"));
}

TEST_F(GameEvents, ATransitionIsSentOnceWhateverStateComesWithIt) {
    events->Event_Transitions(Trigger::CoinsMultiplier_Reward_Clicked, EventState::Gameplay_Events);
    // The flag belongs to the trigger alone. The state only names the parameter, so a second call
    // with Menu_Events is dropped and the first state stays the reported one.
    events->Event_Transitions(Trigger::CoinsMultiplier_Reward_Clicked, EventState::Menu_Events);
    events->Event_Transitions(Trigger::CoinsMultiplier_Reward_Complete, EventState::Gameplay_Events);
    EXPECT_EQ(sent(), (std::vector<std::string>{"Event_transitions Gameplay_Events=CoinsMultiplier_Reward_Clicked",
                                                "Event_transitions Gameplay_Events=CoinsMultiplier_Reward_Complete"}));
}

TEST_F(GameEvents, TheEventsWithoutCallersSendTheirOneParameter) {
    using M = AnalyticsManagerDrelvant;
    events->AchivementMenu(M::AchivementType::Goals, M::AchivementState::readyToClaim, 5);
    // The flag covers the type and the number but not the state, so after readyToClaim for 5 the
    // claim for 5 is not sent.
    events->AchivementMenu(M::AchivementType::Goals, M::AchivementState::claim, 5);  // same flag
    // The number ends up inside the parameter's text, "Power At XP_limit of 120", and not as a
    // numeric value.
    events->Player_Skills_Analytics(M::Skill_State::Power, 120);
    events->Customization_Analytics(M::Customization_Type::football, 2, M::Unlock_Type::By_Ads);
    events->ChestBoxReward(M::ChestBoxState::Reward_Complete);
    events->ChestBoxReward(M::ChestBoxState::Reward_Complete);  // no flag: again
    events->MultiplayerAnalytics(2, 7, Levels::win);
    events->MultiplayerAnalytics(1, 7, Levels::restarted);  // nothing
    EXPECT_EQ(sent(),
              (std::vector<std::string>{
                  "Achivement_Unlock GoalsreadyToClaim=5", "Player SKill Player_SKill_Stats=Power At XP_limit of 120",
                  "Customization_Unlocking footballBy_Ads=2", "Chest_Box_Reward Chest_Box_Reward_State=Reward_Complete",
                  "Chest_Box_Reward Chest_Box_Reward_State=Reward_Complete", "Multiplayer_Penalty win=7"}));
    EXPECT_TRUE(world.log.contains("Chest Box Reward : Reward_Complete"));
}

// A send that fails is logged and goes no further: the level state driver calls from inside the
// ball's physics callbacks. Its flag stays written, so it is not repeated either.
TEST_F(GameEvents, AFailingSendIsLoggedAndNeverThrown) {
    sdk::AnalyticsSdk::get().failEvents("service down");
    // The flag is written before the send. This keeps a failing service from being called again
    // for the same level state, at the price of losing that event.
    EXPECT_NO_THROW(events->LevelsAnalytics(1, 2, Levels::started));
    EXPECT_TRUE(world.log.contains("Analytics event Levels not sent: service down", engine::LogLevel::Error));
    sdk::AnalyticsSdk::get().failEvents("");
    events->LevelsAnalytics(1, 2, Levels::started);
    EXPECT_TRUE(sent().empty());
}

// Uses no fixture, because GameEvents would already have made the hub ready.
TEST(GameEventsGate, NothingIsSentOrFlaggedBeforeTheHubIsReady) {
    sdk::SdkProfile slow;
    slow.analytics.checkSeconds = 2.0;
    AnalyticsWorld world(slow);
    AnalyticsManagerDrelvant& events = AnalyticsManagerDrelvant::Instance();
    events.LevelsAnalytics(1, 0, Levels::started);  // no hub at all
    world.addHub();
    events.LevelsAnalytics(1, 0, Levels::started);  // a hub, not ready
    // Were the flag written by a refused call, the event would be lost for good, as the call after
    // the gate opens would find it set.
    EXPECT_FALSE(world.runtime.settings().hasKey("firebaselvlstart0"));
    // Longer than the 2 s check, so the hub is ready for the third call, the only one that sends.
    world.seconds(2.5);
    events.LevelsAnalytics(1, 0, Levels::started);
    EXPECT_EQ(AnalyticsWorld::sentTexts("analytics"), (std::vector<std::string>{"Levels started=0"}));
}

}  // namespace
