#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelrun/StoredSolutions.h"
#include "sdk/ads/MediationBannerAd.h"
#include "sdk/consent/ConsentInformation.h"
#include "services/ads/AdController.h"
#include "services/ads/GenericVariables.h"
#include "support/FreshServices.h"
#include "support/TraceQuery.h"

using namespace velmora;

namespace {

// The events of a run that the pacing is about, in order: "LevelEnd", "ShowAd INTERSTITIAL",
// "ShowBannerAd BANNER", "card" (a full-screen test card shown).
std::vector<std::string> adStory(const engine::Trace& trace) {
    std::vector<std::string> out;
    for (const std::string& line : trace.lines()) {
        if (line.find(R"("event":"LevelEnd")") != std::string::npos) out.push_back("LevelEnd");
        if (line.find(R"("event":"ShowAd")") != std::string::npos)
            out.push_back(line.find(R"("type":"INTERSTITIAL")") != std::string::npos ? "ShowAd INTERSTITIAL"
                                                                                     : "ShowAd other");
        if (line.find(R"("event":"ShowBannerAd")") != std::string::npos) out.push_back("ShowBannerAd");
        if (line.find(R"("call":"ShowInterstitial")") != std::string::npos) out.push_back("card");
    }
    return out;
}

// Four levels played in a row from a plain start with their stored winning inputs, through the
// passed screen's next button: with a pass frequency of 2 (and a fail frequency that passes never
// reach) only the second and fourth ends ask, and the first level, stored number 0, is never one
// that asks anyway.
TEST(PacedLevelRun, InterstitialsComeAtTheLevelEndsThePacingPicksAndTheBannerOnce) {
    testing_support::FreshServices fresh;
    // A player who agrees to ads on the consent form.
    sdk::ConsentProfile agrees;
    agrees.headlessAnswer = sdk::ConsentProfile::Answer::Accept;
    sdk::ConsentInformation::get().setProfile(agrees);
    GenericVariables::Ad_Level_Pass_Frequency = 2;
    GenericVariables::Ad_Level_Fail_Frequency = 1;
    LevelRun run(0, 1, LevelStart::Plain);
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE("stored level " + std::to_string(level));
        if (level > 0) {
            run.tap("NextBtn");
            ASSERT_TRUE(run.continueIntoReload(30.0));
        }
        run.setSwipes(LevelRun::fromFile(StoredSolutions::fileFor(level).string()));
        run.runToOutcome(StoredSolutions::kReplaySeconds);
        ASSERT_TRUE(run.passed());
        // The banner asked for when the first level started stays up through play.
        const AdController* ads = AdController::instance.get();
        ASSERT_TRUE(ads && ads->bannerAd());
        EXPECT_TRUE(ads->bannerAd()->visible());
        EXPECT_TRUE(ads->isBannerAdShowing);
        // The passed screen comes with the level's end; a test card, if any, closes by itself.
        while (run.count("LevelEnd") == 0 || run.runtime().time().timeScale == 0.0) run.runUntil(run.time() + 0.5);
        run.runUntil(run.time() + 0.5);
    }
    // A player who agreed sees the cold-start app-open ad first, before the game scene.
    const std::vector<std::string> expected = {"ShowAd other",        "ShowBannerAd", "LevelEnd", "LevelEnd",
                                               "ShowAd INTERSTITIAL", "card",         "LevelEnd", "LevelEnd",
                                               "ShowAd INTERSTITIAL", "card"};
    EXPECT_EQ(adStory(run.runtime().trace()), expected);
}

}  // namespace
