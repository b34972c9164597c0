#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "levelrun/StoredSolutions.h"
#include "sdk/consent/ConsentInformation.h"
#include "store/GameConstants.h"
#include "support/FreshServices.h"
#include "support/TraceQuery.h"

using namespace velmora;

namespace {

// The stored levels whose winning inputs also pick up the level's chest key; the player holds
// one key from earlier play when the first of them starts.
constexpr int kKeyLevels[] = {12, 36};
constexpr int kKeysHeldBefore = 1;

// Plays on until the passed screen is up and no full-screen ad holds the game.
void untilPassedScreen(LevelRun& run) {
    while (run.count("LevelEnd") == 0 || run.runtime().time().timeScale == 0.0) run.runUntil(run.time() + 0.5);
    run.runUntil(run.time() + 0.5);
}

void tapAndSettle(LevelRun& run, const std::string& name, double seconds = 0.3) {
    run.tap(name);
    run.runUntil(run.time() + seconds);
}

std::vector<nlohmann::json> fieldsOf(const engine::Trace& trace, const std::string& event) {
    std::vector<nlohmann::json> out;
    for (const std::string& line : testing_support::traceLines(trace, event))
        out.push_back(nlohmann::json::parse(line));
    return out;
}

// The credits the chests made (the passed screens' own credits carry no chest).
std::vector<nlohmann::json> chestCredits(const engine::Trace& trace) {
    std::vector<nlohmann::json> out;
    for (const auto& c : fieldsOf(trace, "coinsCredited"))
        if (c.contains("chest")) out.push_back(c);
    return out;
}

// Key levels won in one session from a plain start, continuing from each passed screen to the
// next key level; the third key brings the chest button, the room opens by taps, three
// chests pay once each and continue goes on to the next level.
TEST(ChestRoomScenario, ThreeKeysFromStoredWinsOpenTheRoomAndItsChestsPayOnce) {
    testing_support::FreshServices fresh;
    LevelRun run(kKeyLevels[0], 1, LevelStart::Plain);
    GameConstants::SetCollectedRewardKeys(kKeysHeldBefore);
    for (std::size_t i = 0; i < std::size(kKeyLevels); ++i) {
        const int level = kKeyLevels[i];
        SCOPED_TRACE("stored level " + std::to_string(level));
        if (i > 0) {
            // The levels between the key levels are played elsewhere: the next one is a key level.
            GameConstants::setLevelNumber(level);
            tapAndSettle(run, "NextBtn");
            ASSERT_TRUE(run.continueIntoReload(30.0));
        }
        run.setSwipes(LevelRun::fromFile(StoredSolutions::fileFor(level).string()));
        run.runToOutcome(StoredSolutions::kReplaySeconds);
        ASSERT_TRUE(run.passed());
        EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), kKeysHeldBefore + static_cast<int>(i) + 1);
        untilPassedScreen(run);
    }

    const engine::Trace& trace = run.runtime().trace();
    const int before = GameConstants::GetCoins();
    tapAndSettle(run, "ChestBoxButton");
    ASSERT_EQ(fieldsOf(trace, "ChestRoomOpened").size(), 1u);
    EXPECT_EQ(fieldsOf(trace, "ChestRoomOpened")[0]["keys"], 3);

    tapAndSettle(run, "ChestBox4");
    const auto first = chestCredits(trace);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["chest"], 4);
    EXPECT_EQ(GameConstants::GetCoins(), before + first[0]["amount"].get<int>());
    tapAndSettle(run, "ChestBox0");
    tapAndSettle(run, "ChestBox2");

    int paid = 0;
    const auto credits = chestCredits(trace);
    ASSERT_EQ(credits.size(), 3u);
    for (const auto& c : credits) paid += c["amount"].get<int>();
    EXPECT_EQ(GameConstants::GetCoins(), before + paid);
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 0);
    EXPECT_EQ(GameConstants::GetIsFirstChestRoomVisit(), "No");

    run.runUntil(run.time() + 1.0);
    tapAndSettle(run, "ChestContinueBtn");
    ASSERT_TRUE(run.continueIntoReload(30.0));
    EXPECT_EQ(GameConstants::getLevelNumber(), kKeyLevels[std::size(kKeyLevels) - 1] + 1);
    // The first visit never offers more keys, and the room paid nothing more on the way out.
    EXPECT_TRUE(testing_support::traceLines(trace, "RewardRequests").empty());
    EXPECT_EQ(GameConstants::GetCoins(), before + paid);
}

}  // namespace

namespace {

// The multiplier offer through the real ad layer: the press freezes the sweep while the video
// plays, and the granted video pays the frozen multiplier once.
TEST(MultiplierScenario, TheGrantedVideoPaysTheFrozenMultiplierOnce) {
    testing_support::FreshServices fresh;
    // A player who agrees to ads on the consent form: without that no video ever loads.
    sdk::ConsentProfile agrees;
    agrees.headlessAnswer = sdk::ConsentProfile::Answer::Accept;
    sdk::ConsentInformation::get().setProfile(agrees);
    LevelRun run(0, 1, LevelStart::Plain);
    run.setSwipes(LevelRun::fromFile(StoredSolutions::fileFor(0).string()));
    run.runToOutcome(StoredSolutions::kReplaySeconds);
    ASSERT_TRUE(run.passed());
    untilPassedScreen(run);
    const engine::Trace& trace = run.runtime().trace();
    const int before = GameConstants::GetCoins();
    run.tap("MultiplierBtn");
    run.runUntil(run.time() + 0.1);
    const auto asked = fieldsOf(trace, "RewardedAdRequest");
    ASSERT_EQ(asked.size(), 1u);
    const int multiplier = asked[0]["multiplier"].get<int>();
    engine::Entity* button = run.runtime().findEntity("MultiplierBtn");
    ASSERT_NE(button, nullptr);
    if (testing_support::traceLines(trace, "gaveRewardMethod").empty()) {
        EXPECT_FALSE(button->get<engine::Button>()->interactable);
    }
    for (int i = 0; i < 120 && testing_support::traceLines(trace, "gaveRewardMethod").empty(); ++i)
        run.runUntil(run.time() + 0.25);
    ASSERT_FALSE(testing_support::traceLines(trace, "gaveRewardMethod").empty());
    run.runUntil(run.time() + 2.0);
    EXPECT_EQ(GameConstants::GetCoins(), before + multiplier * 150);
    const auto analytics = testing_support::traceLines(trace, "analytics");
    int clicked = 0, complete = 0;
    for (const std::string& line : analytics) {
        clicked += line.find("CoinsMultiplier_Reward_Clicked") != std::string::npos ? 1 : 0;
        complete += line.find("CoinsMultiplier_Reward_Complete") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(clicked, 1);
    EXPECT_GE(complete, 1);
}

}  // namespace
