#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/PlainStartInput.h"
#include "app/VelmoraProcess.h"

using app_tests::runVelmora;
using app_tests::TempFolder;

namespace {

constexpr int kLevel = 1;

std::vector<nlohmann::json> events(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const std::string& line : lines) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("event", "") == name) out.push_back(std::move(j));
    }
    return out;
}

bool interstitialShown(const std::vector<std::string>& lines) {
    for (const auto& e : events(lines, "ShowAd"))
        if (e.value("type", "") == "INTERSTITIAL") return true;
    return false;
}

// The first level won with its stored input; `profile` names an SDK profile ("" for the default).
app_tests::ProcessResult winTheFirstLevel(const TempFolder& data, const std::string& profile) {
    const auto input = data.path() / "input.json";
    app_tests::writePlainStartInput(input, kLevel);
    std::vector<std::string> args = {
        "--headless", "--level", std::to_string(kLevel), "--input",           input.string(), "--seconds", "31",
        "--trace",    "-",       "--data-dir",           data.path().string()};
    if (!profile.empty()) args.insert(args.end(), {"--sdk-profile", profile});
    return runVelmora(args);
}

// The served pacing record reaches the level-end interstitial: the shipped values let it come
// after the first level, a record that starts interstitials after level 5 holds it back.
TEST(RemoteConfigRun, AServedAdsSequenceChangesTheLevelEndInterstitial) {
    TempFolder shipped;
    const auto plain = winTheFirstLevel(shipped, "");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_TRUE(interstitialShown(plain.outLines()));

    TempFolder served;
    std::ofstream(served.path() / "values.json")
        << R"({"AdsSequence":{"Ad_Start_Level":5,"Ad_Level_Pass_Frequency":1,"Ad_Level_Fail_Frequency":1,"Ad_delay":0},)"
        << R"("Android_Ads_Settings":{"banner":false}})";
    std::ofstream(served.path() / "profile.json") << R"({"remoteConfig":{"valuesFile":"values.json"}})";
    const auto r = winTheFirstLevel(served, (served.path() / "profile.json").string());
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.outLines();
    EXPECT_FALSE(interstitialShown(lines));

    // The fetch, the binding and the pacing it set, in the trace.
    ASSERT_EQ(events(lines, "FetchFireBase").size(), 1u);
    std::vector<std::string> bound;
    for (const auto& e : events(lines, "onFetched")) bound.push_back(e.value("item", "") + "<-" + e.value("key", ""));
    EXPECT_EQ(bound,
              (std::vector<std::string>{"AdsSequence<-AdsSequence", "Android_Ads_Settings<-Android_Ads_Settings"}));
    const auto pacing = events(lines, "fetchOnlineValues");
    ASSERT_EQ(pacing.size(), 1u);
    EXPECT_EQ(pacing[0].value("Ad_Start_Level", 0), 5);
    // The store's mirror is in the journal of what the services heard, not in the player's keys.
    EXPECT_NE(app_tests::readFile(served.path() / "journal" / "remoteConfig.jsonl").find("\"FetchAsync\""),
              std::string::npos);
}

}  // namespace
