#include <gtest/gtest.h>

#include <optional>

#include "sdk/ads/MobileAds.h"

#include "services/ads/AdmobInitlizationManager.h"
#include "support/DirectAdsWorld.h"

using testing_support::DirectAdsWorld;

namespace {

// The SDK is asked 1 s after the plugin scene (2 s of real time while the game is held), its
// answer lists every adapter, and the preloads follow the answer by 2 s and 6 s.
TEST(DirectAdStartUp, StartsAfterTheWaitAndPreloadsBothFormats) {
    for (double timeScale : {1.0, 0.0}) {
        SCOPED_TRACE(timeScale);
        DirectAdsWorld world;
        world.runtime.time().timeScale = timeScale;
        AppOpenAdManager::ConfigOpenApp = false;  // its card would hold the scaled timers
        world.start();
        world.seconds(timeScale == 0.0 ? 3.0 : 10.0);
        const auto init = DirectAdsWorld::times("Initialize");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_NEAR(init[0], timeScale == 0.0 ? 2.0 : 1.0, 0.05);
        const auto& entries = sdk::SdkJournal::entries();
        const auto done = std::find_if(entries.begin(), entries.end(),
                                       [](const auto& e) { return e.name == "InitializationComplete"; });
        ASSERT_NE(done, entries.end());
        EXPECT_EQ(done->field("adapters"), "standin.Direct=READY,standin.Partner=NOT_READY");
        EXPECT_TRUE(sdk::MobileAds::get().pausesAppOnBackground());
        EXPECT_TRUE(sdk::MobileAds::get().raisesEventsOnMainThread());
        if (timeScale == 0.0) continue;
        const auto interstitial = DirectAdsWorld::times("LoadInterstitial");
        const auto rewarded = DirectAdsWorld::times("LoadRewarded");
        ASSERT_EQ(interstitial.size(), 1u);
        ASSERT_EQ(rewarded.size(), 1u);
        EXPECT_NEAR(interstitial[0], done->realTime + 2.0, 0.05);
        EXPECT_NEAR(rewarded[0], done->realTime + 6.0, 0.05);
        EXPECT_TRUE(world.direct().isIntersitialAvaiable());
        EXPECT_TRUE(world.direct().isAdmobRWAdAvailable());
    }
}

// A device at the memory limit, or a player who has not answered the consent question yet, loads
// no direct format; a player who declined gets them, non-personalised.
TEST(DirectAdStartUp, LoadsOnlyWithMemoryToSpareAndAConsentAnswer) {
    struct Case {
        int memoryMB;
        std::optional<bool> answer;
        bool loads;
    };
    for (const Case c :
         {Case{2048, true, false}, Case{2049, true, true}, Case{4096, false, true}, Case{4096, std::nullopt, false}}) {
        SCOPED_TRACE(std::to_string(c.memoryMB) + " MB, " +
                     (c.answer ? (*c.answer ? "accepted" : "declined") : "no answer"));
        DirectAdsWorld world;
        world.runtime.app().overrideSystemMemoryMB(c.memoryMB);
        AppOpenAdManager::ConfigOpenApp = false;
        if (c.answer)
            AdConstants::setAdsConsent(*c.answer);
        else
            world.runtime.settings().deleteKey(AdConstants::adsConsentKey);
        world.start();
        world.seconds(10.0);
        EXPECT_EQ(DirectAdsWorld::count("LoadInterstitial"), c.loads ? 1 : 0);
        EXPECT_EQ(DirectAdsWorld::count("LoadRewarded"), c.loads ? 1 : 0);
        EXPECT_EQ(DirectAdsWorld::count("LoadAppOpen") > 0, c.answer.has_value());
        for (const auto& e : sdk::SdkJournal::entries())
            if (e.sdk == sdk::MobileAds::kJournalName && e.name.rfind("Load", 0) == 0) {
                EXPECT_EQ(e.field("nonPersonalizedAds"), c.answer == true ? "false" : "true") << e.name;
            }
    }
}

// A throwing request is logged, never retried, and the ready event never fires.
TEST(DirectAdStartUp, AThrowingInitialisationIsLoggedAndNothingLoads) {
    DirectAdsWorld world;
    world.profile().initThrows = true;
    int ready = 0;
    AdmobInitlizationManager::admobSdkInitializationAddition.add(&ready, [&] { ++ready; });
    world.start();
    world.seconds(10.0);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(DirectAdsWorld::count("Initialize"), 1);
    EXPECT_TRUE(world.log.contains("Mobile ads initialisation failed: initialisation refused by the SDK profile",
                                   engine::LogLevel::Info));
    EXPECT_EQ(DirectAdsWorld::count("LoadInterstitial"), 0);
}

// A second request (the consent scene may have asked first) hears the same status again, while
// a listener that subscribes after the ready event never hears it.
TEST(DirectAdStartUp, ASecondRequestIsAnsweredAndALateListenerHearsNothing) {
    DirectAdsWorld world;
    world.start();
    world.seconds(2.0);
    int late = 0, answers = 0;
    AdmobInitlizationManager::admobSdkInitializationAddition.add(&late, [&] { ++late; });
    sdk::MobileAds::get().Initialize([&](const sdk::InitializationStatus& s) {
        ++answers;
        EXPECT_EQ(s.adapters.size(), 2u);
    });
    world.frames(3);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(late, 0);
}

}  // namespace
