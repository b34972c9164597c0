/*
 * Checks how AdSequenceFetcher turns the remote AdsSequence record into the static values of
 * GenericVariables. The fixture's remote() serves a JSON text and runs a fetch, and values() reads
 * back the four settings. Fields are judged one by one, so a bad field leaves the others to apply,
 * while a record that is not an object applies nothing. The last test covers the opposite
 * direction, writing the local copy and parsing it again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "services/ads/AdSequenceFetcher.h"
#include "services/ads/GenericVariables.h"
#include "support/ServicesWorld.h"
#include "support/TempFolder.h"

using testing_support::ServicesWorld;

namespace {

// The world is declared before the fetcher because the fetcher is created inside it.
struct Fetch : ::testing::Test {
    ServicesWorld world;
    AdSequenceFetcher& fetcher = world.create("AdSequenceFetcher").add<AdSequenceFetcher>();

    void remote(const std::string& json) {
        // The text is captured by value, since the source stays installed after this call returns.
        // Any other record name gets an empty string.
        AdSequenceFetcher::remoteSource = [json](const std::string& name) {
            return name == "AdsSequence" ? json : std::string();
        };
        fetcher.fetchOnlineValues();
    }
    // Order of the result: start level, pass frequency, fail frequency, delay.
    static std::vector<int> values() {
        return {GenericVariables::Ad_Start_Level, GenericVariables::Ad_Level_Pass_Frequency,
                GenericVariables::Ad_Level_Fail_Frequency, GenericVariables::Ad_delay};
    }
};

TEST_F(Fetch, WithoutRemoteConfigurationNothingIsApplied) {
    fetcher.fetchOnlineValues();
    EXPECT_EQ(values(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Fetch, PositiveValuesApplyAndTheRestKeepWhatTheyHeld) {
    remote(R"({"Ad_Start_Level":3,"Ad_Level_Pass_Frequency":2,"Ad_Level_Fail_Frequency":3,"Ad_delay":30})");
    EXPECT_EQ(values(), (std::vector<int>{3, 2, 3, 30}));
    // The second fetch starts from 3, 2, 3, 30: zero and negative numbers are skipped, the missing
    // fields keep their values and the unknown "other" is ignored.
    remote(R"({"Ad_delay":0,"Ad_Level_Pass_Frequency":-4,"other":7})");
    EXPECT_EQ(values(), (std::vector<int>{3, 2, 3, 30}));
}

TEST_F(Fetch, AbsurdValuesAreRefused) {
    remote(R"({"Ad_Start_Level":5000,"Ad_Level_Pass_Frequency":101,"Ad_Level_Fail_Frequency":100,"Ad_delay":86400})");
    // A frequency of 100 is accepted and 101 refused. The refused fields keep their earlier value,
    // here 0.
    EXPECT_EQ(values(), (std::vector<int>{0, 0, 100, 0}));
    EXPECT_TRUE(world.log.contains("AdsSequence: Ad_delay 86400 is out of range; kept 0"));
}

TEST_F(Fetch, AnUnreadableRecordAppliesNothing) {
    // The last two are valid JSON but not objects, and are treated like text that does not parse.
    for (const char* bad : {"not json", "[1,2]", "null"}) {
        SCOPED_TRACE(bad);
        remote(bad);
        EXPECT_EQ(values(), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_TRUE(world.log.contains("AdsSequence is not a JSON object; nothing of it is applied"));
    }
}

// A field that is not a whole number is refused alone, with a line naming it; the rest apply.
TEST_F(Fetch, ANonIntegerFieldIsRefusedAndTheOthersApply) {
    struct Case {
        const char* served;
        const char* logged;
    };
    // The logged form is the parsed value written out again, so 1e300 appears as 1e+300 and a
    // string keeps its quotes.
    for (const Case& c : {Case{"0.5", "Ad_delay 0.5 is not"}, Case{"1e300", "Ad_delay 1e+300 is not"},
                          Case{R"("5")", R"(Ad_delay "5" is not)"}, Case{"null", "Ad_delay null is not"}}) {
        SCOPED_TRACE(c.served);
        // Without the reset, the 3 and 2 applied by the previous case would still be there and
        // prove nothing about this one.
        GenericVariables::reset();
        remote(std::string(R"({"Ad_Start_Level":3,"Ad_Level_Pass_Frequency":2,"Ad_delay":)") + c.served + "}");
        EXPECT_EQ(values(), (std::vector<int>{3, 2, 0, 0}));
        EXPECT_TRUE(
            world.log.contains(std::string("AdsSequence: ") + c.logged + " a whole number; the field is not applied"));
    }
    // A huge served value must not be copied whole into the log, so every line has to stay under
    // 200 characters.
    remote(R"({"Ad_delay":")" + std::string(100000, 'x') + R"("})");
    for (const auto& line : world.log.lines()) EXPECT_LT(line.text.size(), 200u);
}

TEST_F(Fetch, TheLocalCopyIsTheCompactRecordInMemberOrder) {
    testing_support::TempFolder folder;
    world.runtime.app().setDataFolder(folder.path());
    fetcher.fetchAdsSequence = {4, 2, 3, 10};
    fetcher.CreateJasonOfLocalSettings();
    std::ifstream in(folder.path() / "Resources" / "AdsSequence.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              R"({"Ad_Start_Level":4,"Ad_Level_Pass_Frequency":2,"Ad_Level_Fail_Frequency":3,"Ad_delay":10})");
    AdSequenceFetcher::AdsSequence back;
    ASSERT_TRUE(AdSequenceFetcher::parse(text.str(), back));
    EXPECT_EQ(back.Ad_delay, 10);
}

}  // namespace
