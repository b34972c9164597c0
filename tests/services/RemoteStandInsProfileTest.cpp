/*
 * Loads simulated SDK profiles from the asset folder and from inline text, and checks that values
 * files are resolved, omitted timings keep their defaults and bad input throws an AssetError. The
 * first test needs the real asset files to be present.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetError.h"
#include "engine/data/AssetFolder.h"
#include "sdk/SdkProfile.h"

namespace {

using Outcome = sdk::RemoteConfigProfile::Outcome;

// The demo profile names its values file beside itself; the shipped profile serves the default
// values file and keeps the code's timings.
TEST(RemoteStandInsProfile, ValuesFilesAreFoundBesideTheProfileOrTheShippedDefault) {
    const auto demo = sdk::SdkProfile::load(engine::assetFolder() / "sdk" / "remote-demo.json");
    EXPECT_EQ(demo.remoteConfig.fetches, (std::vector<Outcome>{Outcome::Error}));
    ASSERT_FALSE(demo.remoteConfig.values.empty());
    EXPECT_EQ(demo.remoteConfig.values[0].first, "AdsSequence");
    ASSERT_EQ(demo.push.messages.size(), 1u);
    EXPECT_EQ(demo.push.messages[0].afterSeconds, 4.0);
    EXPECT_EQ(demo.push.messages[0].data, (std::vector<std::pair<std::string, std::string>>{{"kind", "daily_reward"}}));

    const auto shipped = sdk::SdkProfile::load(sdk::SdkProfile::defaultFile());
    // Comparing with a default-constructed profile keeps the test valid when the default timing is
    // changed in code.
    EXPECT_EQ(shipped.remoteConfig.fetchSeconds, sdk::RemoteConfigProfile{}.fetchSeconds);
    EXPECT_EQ(shipped.push.tokenSeconds, sdk::PushProfile{}.tokenSeconds);
    EXPECT_EQ(shipped.remoteConfig.values.size(), 3u);
}

TEST(RemoteStandInsProfile, NonsenseIsRefused) {
    // The cases are an unknown outcome, a negative duration, a values file that does not exist, an
    // empty token and message data that is a number instead of text.
    for (const char* bad : {R"({"remoteConfig": {"fetches": ["later"]}})", R"({"remoteConfig": {"fetchSeconds": -1}})",
                            R"({"remoteConfig": {"valuesFile": "no-such-values.json"}})", R"({"push": {"token": ""}})",
                            R"({"push": {"messages": [{"data": {"k": 1}}]}})"})
        EXPECT_THROW(sdk::SdkProfile::parse(bad, "p.json"), engine::AssetError) << bad;
}

}  // namespace
