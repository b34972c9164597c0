/*
 * Sends events through four analytics services and checks that they meet in one trace and one
 * journal, then checks how a JSON profile sets the services' answers. The journal's file folder is
 * static state shared by the whole process, so a test that sets it has to clear it before it ends.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetError.h"
#include "sdk/analytics/AttributionSdk.h"
#include "sdk/analytics/EngineAnalytics.h"
#include "support/AnalyticsWorld.h"
#include "support/TempFolder.h"
#include "support/TraceQuery.h"

using testing_support::AnalyticsWorld;

namespace {

// Whichever service an event goes to, it is one `analytics` trace line and one journal entry,
// and a journal file under the data folder only once one was given.
TEST(AnalyticsStandIns, EveryEventIsATraceLineAndAJournalLine) {
    AnalyticsWorld world;
    // Sent before the journal has a folder, so this event must reach the trace and the journal in
    // memory but leave no analytics.jsonl behind.
    sdk::AnalyticsSdk::get().logEvent("Levels", {{"win", "4"}});
    testing_support::TempFolder data;
    sdk::SdkJournal::writeFilesUnder(data.path());
    sdk::AttributionSdk::get().trackEvent("install");
    sdk::SecondAnalyticsSdk::get().newCustomEvent("Days", {{"value", "Day2"}});
    sdk::EngineAnalytics::get().customEvent("REMOTE_CONFIG", {{"FETCHING_STATS_REMOTE_CONFIG", "FETCH_COMPLETED"}});

    const auto lines = testing_support::traceLines(world.runtime.trace(), "analytics");
    ASSERT_EQ(lines.size(), 4u);
    // The parameters are a JSON object stored as a string inside the JSON line, hence the escaped
    // quotes.
    EXPECT_NE(lines[0].find(R"("service":"analytics","name":"Levels","parameters":"{\"win\":\"4\"}")"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(AnalyticsWorld::sentTexts(),
              (std::vector<std::string>{"Levels win=4", "install", "Days value=Day2",
                                        "REMOTE_CONFIG FETCHING_STATS_REMOTE_CONFIG=FETCH_COMPLETED"}));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "journal" / "analytics.jsonl"));
    for (const char* file : {"attribution.jsonl", "secondAnalytics.jsonl", "engineAnalytics.jsonl"})
        EXPECT_TRUE(std::filesystem::exists(data.path() / "journal" / file)) << file;
    // The folder setting belongs to the journal, not to this test, so it is dropped while the
    // temporary folder is still in scope.
    sdk::SdkJournal::writeFilesUnder({});
}

TEST(AnalyticsStandIns, TheProfileSetsTheirAnswersAndRejectsNonsense) {
    const auto p = sdk::SdkProfile::parse(
        R"({"analytics": {"checkSeconds": 1.5, "unavailableChecks": 2},
            "secondAnalytics": {"initialises": false, "remoteValues": {"interstitial_time_delay": "25"}}})",
        "p.json");
    EXPECT_EQ(p.analytics.checkSeconds, 1.5);
    EXPECT_EQ(p.analytics.unavailableChecks, 2);
    // The JSON does not name this field, so it keeps its default of 0.
    EXPECT_EQ(p.analytics.throwingChecks, 0);
    EXPECT_FALSE(p.secondAnalytics.initialises);
    EXPECT_EQ(p.secondAnalytics.remoteValues.at("interstitial_time_delay"), "25");
    EXPECT_EQ(sdk::SdkProfile::load(sdk::SdkProfile::defaultFile()).secondAnalytics.initSeconds,
              sdk::SecondAnalyticsProfile{}.initSeconds);
    // In turn: a count below zero, a number where remote values must be text, and an array where
    // an object belongs.
    for (const char* bad : {R"({"analytics": {"unavailableChecks": -1}})",
                            R"({"secondAnalytics": {"remoteValues": {"k": 25}}})", R"({"analytics": []})"})
        EXPECT_THROW(sdk::SdkProfile::parse(bad, "p.json"), engine::AssetError) << bad;
}

}  // namespace
