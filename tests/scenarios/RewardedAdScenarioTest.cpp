#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"
#include "sdk/ads/AdTestCard.h"
#include "support/ServicesWorld.h"
#include "support/TraceQuery.h"

using testing_support::RewardOutcomes;
using testing_support::ServicesWorld;

namespace {

// Through the real start-up: the plugin scene, the hop to the game scene, then a rewarded
// request; the card holds the game, the scripted tap on its close button after the reward
// closes it, and the reward is granted once.
TEST(RewardedAdScenario, ARewardedRequestShowsTheCardGrantsOnceAndTracesItAll) {
    sdk::MediationProfile profile;
    ServicesWorld world(profile, ServicesWorld::Start::launched);
    RewardOutcomes outcomes;
    world.seconds(4.0);
    ASSERT_EQ(world.runtime.activeSceneName(), "MainMenu");

    world.ads().ShowAd(AdType::REWARDED);
    ASSERT_NE(world.mediation().card(), nullptr);
    EXPECT_EQ(world.runtime.time().timeScale, 0.0);
    const double realAtShow = world.runtime.time().realTime;
    world.runtime.input().setScript(engine::InputScript::parse(
        R"({"taps": [{"t": )" + std::to_string(realAtShow + profile.rewarded.adSeconds + 0.2) + R"(, "tap": ")" +
            sdk::AdTestCard::kCloseButton + R"("}]})",
        "tap.json"));
    world.seconds(profile.rewarded.adSeconds + 0.25);
    EXPECT_TRUE(world.runtime.input().scriptFailure().empty()) << world.runtime.input().scriptFailure();
    EXPECT_EQ(world.mediation().card(), nullptr);  // closed by the tap, before it would close by itself
    world.frames(3);
    EXPECT_EQ(outcomes.gave, 1);
    EXPECT_EQ(outcomes.total(), 1);
    EXPECT_EQ(world.runtime.time().timeScale, 1.0);

    const auto events = testing_support::traceEvents(world.runtime.trace());
    const auto at = [&events](const std::string& e) { return std::find(events.begin(), events.end(), e); };
    EXPECT_LT(at("ShowAd"), at("gaveRewardMethod"));
    const auto sdkLines = testing_support::traceLines(world.runtime.trace(), "sdk");
    const auto has = [&sdkLines](const std::string& text) {
        return std::any_of(sdkLines.begin(), sdkLines.end(),
                           [&text](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has(R"("call":"Init")"));
    EXPECT_TRUE(has(R"("call":"ShowRewardedVideo")"));
    EXPECT_TRUE(has(R"("callback":"RewardedVideoRewarded")"));
    EXPECT_TRUE(has(R"("callback":"RewardedVideoClosed")"));
}

}  // namespace
