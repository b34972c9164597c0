/*
 * Checks the settings around ads: the stored on/off switch, the text and network helpers of
 * AdConstants, and the loading of the deployment and scripted request files. The loaders are tried
 * on the shipped files and on faulty ones written to a temporary folder, which must be refused
 * with an AssetError.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/data/AssetError.h"
#include "sdk/common/SdkProfile.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsIds.h"
#include "services/ads/ScriptedAdRequests.h"
#include "support/TempFolder.h"

namespace {

// Only a stored 1 counts as on; with nothing stored the answer is also on.
TEST(AdSettings, AdsAreOnUntilStoredOtherwiseAndAnyValueButOneTurnsThemOff) {
    engine::Runtime runtime;
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
    for (int stored : {0, 2, -1}) {
        runtime.settings().setInt(AdConstants::adsKey, stored);
        EXPECT_FALSE(AdConstants::shouldDisplayAds()) << stored;
    }
    AdConstants::EnableAds();
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
    AdConstants::disableAds();  // no controller: only the setting changes
    // The fallback passed here is 1, so reading 0 proves that the value was really stored.
    EXPECT_EQ(runtime.settings().getInt(AdConstants::adsKey, 1), 0);
}

TEST(AdSettings, ColorizePutsTheBoldTagsInsideTheColourTags) {
    EXPECT_EQ(AdConstants::Colorize("hi", "red", false), "<color=red>hi</color>");
    EXPECT_EQ(AdConstants::Colorize("hi", "red", true), "<color=red><b>hi</b></color>");
}

TEST(AdSettings, NoNetworkMeansTheInternetIsNotReachable) {
    engine::Runtime runtime;
    EXPECT_TRUE(AdConstants::isInternetReachable());
    runtime.app().setInternetReachability(engine::Reachability::NotReachable);
    EXPECT_FALSE(AdConstants::GetInternetStatus());
}

TEST(AdSettings, TheShippedDeploymentSettingsHaveTheirForms) {
    AdsIds::load(AdsIds::defaultFile());
    // Only the lengths are checked, so the test does not repeat the values themselves.
    EXPECT_EQ(AdsIds::SDKKey().size(), 9u);
    EXPECT_EQ(AdsIds::InterstitialAdUnitId().size(), 16u);
    EXPECT_EQ(AdsIds::RewardAdUnitIdAdmob().size(), 27u);
}

TEST(AdSettings, AMalformedDeploymentValueNamesTheFileAndTheField) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "deployment.json";
    // Starting from the shipped text leaves every other field valid, so the error can only come
    // from the app key.
    std::ifstream shipped(AdsIds::defaultFile());
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    // The replacement has the same 9 characters in upper case, so the letter case is the only
    // thing wrong. If the key is no longer in the file, find gives npos and replace throws
    // std::out_of_range.
    text.replace(text.find("0a1b2c3d4"), 9, "0A1B2C3D4");
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // it is loaded.
    std::ofstream(file) << text;
    try {
        AdsIds::load(file);
        FAIL() << "accepted an upper-case app key";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("appKey"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("deployment.json"), std::string::npos) << e.what();
    }
    // The loaded values are shared through static accessors, so the shipped ones are put back for
    // whatever runs next.
    AdsIds::load(AdsIds::defaultFile());
}

// The shipped profile scripts no ad request; a script that asks for a kind the test hook cannot
// request is refused.
TEST(AdSettings, TheShippedProfileScriptsNoAdRequestsAndABannerRequestIsRefused) {
    EXPECT_TRUE(ScriptedAdRequests::load(sdk::SdkProfile::defaultFile()).empty());
    testing_support::TempFolder folder;
    std::ofstream(folder.path() / "p.json") << R"({"adRequests": [{"at": 1, "type": "BANNER"}]})";
    EXPECT_THROW(ScriptedAdRequests::load(folder.path() / "p.json"), engine::AssetError);
}

}  // namespace
