#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/VelmoraProcess.h"

using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::TempFolder;

namespace {

constexpr const char* kPushToken = "session-push-token-7f3a9c21e4b8";
constexpr const char* kPushSender = "sender-5550123456789";

// Every configured id and key of the deployment file, whatever its section.
void collectTexts(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items())
            if (key.rfind('_', 0) != 0) collectTexts(value, out);
    } else if (node.is_string()) {
        out.push_back(node.get<std::string>());
    }
}

// A whole session of a consenting player with the real services: every ad kind asked for, a push
// token and a message from a sender. The journals may hold the ids (a tester reads what was
// sent); the log and stderr never show one in full.
TEST(SecretsRun, NoIdKeyOrTokenAppearsInFullInTheLogOrOnStderr) {
    TempFolder data;
    const auto profile = data.path() / "profile.json";
    nlohmann::json requests = nlohmann::json::array();
    double at = 6.0;
    for (const char* type :
         {"STATIC", "INTERSTITIAL", "REWARDED", "SECOND_INTERSTITIAL", "INTERSTITIAL_ADMOB",
          "REWARDED_INTERSTITIAL_ADMOB", "STATIC_ADMOB", "REWARD_ADMOB", "OPEN_AD", "LP_INTERSTITIAL_REWARDED"}) {
        requests.push_back({{"at", at}, {"type", type}});
        at += 7.0;
    }
    const nlohmann::json content = {
        {"consent", {{"headlessAnswer", "accept"}}},
        {"testProfile", true},
        {"push",
         {{"token", kPushToken},
          {"tokenSeconds", 0.5},
          {"messages", {{{"from", kPushSender}, {"afterSeconds", 3.0}, {"data", {{"offer", "coins"}}}}}}}},
        {"adRequests", requests}};
    std::ofstream(profile) << content.dump();
    const auto r = runVelmora({"--headless", "--seconds", std::to_string(at + 8.0), "--data-dir", data.path().string(),
                               "--sdk-profile", profile.string(), "--ad-test-panel"});
    ASSERT_EQ(r.status, 0) << r.err;

    std::vector<std::string> secrets{kPushToken, kPushSender};
    collectTexts(nlohmann::json::parse(readFile(std::string(VELMORA_TEST_DIR) + "/../assets/deployment.json")),
                 secrets);
    ASSERT_GE(secrets.size(), 12u);
    const std::string log = readFile(data.path() / "velmora.log");
    ASSERT_FALSE(log.empty());
    std::string journals;
    for (const auto& file : std::filesystem::directory_iterator(data.path() / "journal")) journals += readFile(file);
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(log.find(secret), std::string::npos);
        EXPECT_EQ(r.err.find(secret), std::string::npos);
    }
    // The session did carry them: the ids used and the push token are in the journals.
    for (const char* sent : {"interstitial0001", "bannerplacement1", kPushToken, kPushSender})
        EXPECT_NE(journals.find(sent), std::string::npos) << sent;
}

}  // namespace
