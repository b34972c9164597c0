#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/PlainStartInput.h"
#include "app/VelmoraProcess.h"

using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::splitLines;
using app_tests::TempFolder;

namespace {

constexpr int kLevel = 0;

// The analytics events of a trace or a journal, as "service name k=v …" in order.
std::vector<std::string> analyticsEvents(const std::vector<std::string>& lines, const std::string& only = {}) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || j.value("event", "") != "analytics") continue;
        const std::string service = j.value("service", "");
        if (!only.empty() && service != only) continue;
        std::string text = service + " " + j.value("name", "");
        const auto parameters = nlohmann::ordered_json::parse(j.value("parameters", "{}"));
        for (const auto& [key, value] : parameters.items())
            text += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
        out.push_back(text);
    }
    return out;
}

bool has(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

// The first level played from a plain start with its stored winning input, on a data folder
// that may already hold an earlier launch, by a player who allows ads (so there is ad revenue to
// report); no app-open card holds the start.
app_tests::ProcessResult playTheFirstLevel(const TempFolder& data, const std::string& now) {
    const auto profile = data.path() / "profile.json";
    std::ofstream(profile) << R"({"consent": {"headlessAnswer": "accept"}, "mobileAds": {"appOpen": {"fill": false}}})";
    const auto input = data.path() / "input.json";
    app_tests::writeDelayedInput(input, kLevel, app_tests::measuredPlainStartDelay(data, profile, now));
    return runVelmora({"--headless", "--level", std::to_string(kLevel), "--input", input.string(), "--seconds", "10",
                       "--trace", "-", "--data-dir", data.path().string(), "--now", now, "--sdk-profile",
                       profile.string()});
}

// A won level's events, in the order they went out, and the same in the services' journals.
TEST(AnalyticsRun, AWonLevelSendsItsEventsInOrderAndTheJournalsHoldThem) {
    TempFolder data;
    const auto r = playTheFirstLevel(data, "2026-01-01T09:00:00Z");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_NE(r.out.find(R"("event":"Onpassed")"), std::string::npos);
    std::vector<std::string> level;  // the ad and days events come between, at their own times
    for (const std::string& e : analyticsEvents(lines))
        if (e.find(" ad") == std::string::npos && e.find(" Days") == std::string::npos) level.push_back(e);
    EXPECT_EQ(level, (std::vector<std::string>{
                         "analytics Levels started=0", "secondAnalytics LEVEL_ANALYSIS LEVEL=0 STATUS=Started",
                         "secondAnalytics Started", "analytics Levels win=0", "analytics Levels ended=0",
                         "secondAnalytics LEVEL_ANALYSIS LEVEL=0 STATUS=Completed", "secondAnalytics LevelEnded"}));

    // Each journal line: {"call": …, "name": …, "parameters": "{…}", "real": …, "now": …}.
    const auto journaled = [&](const char* service) {
        std::vector<std::string> out;
        for (const std::string& line :
             splitLines(readFile(data.path() / "journal" / (std::string(service) + ".jsonl")))) {
            const auto j = nlohmann::json::parse(line);
            if (j.contains("parameters"))
                out.push_back(j["call"].get<std::string>() + " " + j["name"].get<std::string>() + " " +
                              j["parameters"].get<std::string>());
        }
        return out;
    };
    const auto analytics = journaled("analytics");
    EXPECT_TRUE(has(analytics, R"(LogEvent Levels {"win":"0"})"));
    EXPECT_TRUE(std::any_of(analytics.begin(), analytics.end(),
                            [](const std::string& e) { return e.rfind("LogEvent ad_impression ", 0) == 0; }));
    const auto second = journaled("secondAnalytics");
    EXPECT_TRUE(has(second, R"(NewCustomEvent LEVEL_ANALYSIS {"LEVEL":"0","STATUS":"Completed"})"));
    EXPECT_TRUE(has(second, R"(NewCustomEvent Days {"value":"Day0"})"));
    const auto attribution = journaled("attribution");
    EXPECT_FALSE(attribution.empty());
    for (const auto& e : attribution) EXPECT_EQ(e.rfind("LogAdRevenue ad_revenue ", 0), 0u) << e;
}

// A relaunch two days on: the once-per-install level events stay silent, the reporter reports
// again, and the days event counts from the first launch.
TEST(AnalyticsRun, ARelaunchOnTheSameDataKeepsOncePerInstallEventsAndCountsDays) {
    TempFolder data;
    const auto first = playTheFirstLevel(data, "2026-01-01T09:00:00Z");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto firstEvents = analyticsEvents(first.outLines());
    EXPECT_TRUE(has(firstEvents, "analytics Levels win=0"));
    EXPECT_TRUE(has(firstEvents, "secondAnalytics Days value=Day0"));

    const auto again = playTheFirstLevel(data, "2026-01-03T10:00:00Z");  // 49 hours later
    ASSERT_EQ(again.status, 0) << again.err;
    ASSERT_NE(again.out.find(R"("event":"Onpassed")"), std::string::npos);
    const auto events = analyticsEvents(again.outLines());
    for (const char* once : {"analytics Levels started=0", "analytics Levels win=0", "analytics Levels ended=0"})
        EXPECT_FALSE(has(events, once)) << once;
    EXPECT_TRUE(has(events, "secondAnalytics LEVEL_ANALYSIS LEVEL=0 STATUS=Started"));
    EXPECT_TRUE(has(events, "secondAnalytics LEVEL_ANALYSIS LEVEL=0 STATUS=Completed"));
    EXPECT_TRUE(has(events, "secondAnalytics Days value=Day2"));
}

}  // namespace
