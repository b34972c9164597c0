/*
 * Feeds hand-written key and text pairs to RemoteDataBinding::bind and checks what lands in the
 * scene items, then checks that RemoteConfigValuesFile::parse turns JSON text into the same kind
 * of list. The binding tests read the result from the items' DefaultValue fields, the onFetched
 * callbacks or the log. The list is ordered, and that order decides the outcome when several keys
 * match one item.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/data/AssetError.h"
#include "sdk/remoteconfig/RemoteConfigValuesFile.h"
#include "services/remoteconfig/RemoteDataBinding.h"
#include "support/TestWorld.h"

using Data = FirebaseRemoteData::DataType;

namespace {

// Pairs are appended as written, so a test chooses which key is served last.
sdk::RemoteConfigValues values(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    sdk::RemoteConfigValues out;
    for (const auto& [key, text] : pairs) out.emplace_back(key, sdk::RemoteConfigValue(text));
    return out;
}

struct RemoteBinding : ::testing::Test {
    testing_support::TestWorld world;
};

// The key must lie inside the item's name, not the reverse, and case counts.
TEST_F(RemoteBinding, AKeyFillsEveryItemWhoseNameContainsIt) {
    struct Case {
        const char* key;
        std::vector<std::string> filled;
    };
    for (const Case& c : {Case{"Ads", {"AdsSequence", "Ads"}}, Case{"AdsSequence", {"AdsSequence"}}, Case{"ads", {}}}) {
        SCOPED_TRACE(c.key);
        std::vector<FirebaseRemoteData> items = {{"AdsSequence", Data::JSON}, {"Ads", Data::JSON}};
        std::vector<std::string> heard;
        // Taken by reference so that the listener sits on the item that bind gets, not on a copy.
        // Names arrive in item order, hence "AdsSequence" before "Ads".
        for (auto& item : items)
            item.onFetched.add(&heard, [&heard](const FirebaseRemoteData& d) { heard.push_back(d.name); });
        RemoteDataBinding::bind(items, values({{c.key, "{}"}}));
        EXPECT_EQ(heard, c.filled);
    }
}

TEST_F(RemoteBinding, AnItemHoldingSeveralKeysTakesTheLastInTheServersOrder) {
    std::vector<FirebaseRemoteData> items = {{"Low_End_Devices_Ads_Settings", Data::STRING}};
    // Both keys lie inside the one item's name, so the result of 2 counts bindings made, not items
    // filled.
    EXPECT_EQ(RemoteDataBinding::bind(items, values({{"Ads_Settings", "first"}, {"Low_End", "second"}})), 2);
    EXPECT_EQ(items[0].DefaultValue_String, "second");
}

// Truncated toward zero; out-of-range numbers saturate and NaN keeps the scene's value. A value
// that is no number at all is skipped and the next key still binds.
TEST_F(RemoteBinding, NumbersTruncateSaturateAndNeverAbortThePass) {
    struct Case {
        const char* text;
        int expected;
    };
    for (const Case& c : {Case{"2.9", 2}, Case{"-2.9", -2}, Case{"1e12", INT_MAX}, Case{"-1e300", INT_MIN},
                          Case{"nan", 7}, Case{"inf", INT_MAX}, Case{"lots", 7}}) {
        SCOPED_TRACE(c.text);
        // Starting at 7 tells a kept value from a written 0. "Shown" is served second, so it turns
        // true only if the pass survives the first value.
        std::vector<FirebaseRemoteData> items = {{"Level_Cap", Data::NUMBER, 7}, {"Shown", Data::BOOLEAN}};
        RemoteDataBinding::bind(items, values({{"Level_Cap", c.text}, {"Shown", "true"}}));
        EXPECT_EQ(items[0].DefaultValue_Number, c.expected);
        EXPECT_TRUE(items[1].DefaultValue_Boolean);
    }
    EXPECT_TRUE(world.log.contains("Remote value Level_Cap not bound to Level_Cap: \"lots\" is not a number"));
}

TEST(RemoteValuesFile, ValuesKeepTheFilesOrderAndTheirTextForms) {
    const sdk::RemoteConfigValues served = sdk::RemoteConfigValuesFile::parse(
        R"({"_comment":"x","zeta":{"a":1},"alpha":2.5,"on":true,"name":"Kim","none":null})", "test");
    // Six members give five values: "_comment" is dropped, while the null stays as an empty text.
    ASSERT_EQ(served.size(), 5u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : served) keys.push_back(key + "=" + value.stringValue());
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta={\"a\":1}", "alpha=2.5", "on=true", "name=Kim", "none="}));
    EXPECT_DOUBLE_EQ(served[1].second.doubleValue(), 2.5);
    EXPECT_TRUE(served[2].second.booleanValue());
    EXPECT_FALSE(served[4].second.booleanValue());
    // Empty text reads as false, but other text that is no boolean throws, so callers must be
    // ready for it.
    EXPECT_THROW(served[3].second.booleanValue(), std::invalid_argument);
    EXPECT_THROW(sdk::RemoteConfigValuesFile::parse("[1]", "test"), engine::AssetError);
}

}  // namespace
