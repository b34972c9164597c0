/*
 * Follows push registration from its explicit start to the log. A profile supplies one token and
 * two timed messages, and the tests compare two outputs of the same run: the journal, which shows
 * the order of subscriptions and deliveries, and the log, where token and sender may appear only
 * masked.
 */
#include <gtest/gtest.h>

#include "sdk/engagement/PushMessagingSdk.h"
#include "services/engagement/GameNotifications.h"
#include "support/AnalyticsWorld.h"

using testing_support::AnalyticsWorld;

namespace {

constexpr const char* kToken = "token-abcdef0123456789";
constexpr const char* kSender = "sender-987654321";

struct Push : ::testing::Test {
    AnalyticsWorld world;
    GameNotifications& notifications = world.create("GameNotifications").add<GameNotifications>();

    Push() {
        sdk::PushProfile profile;
        profile.token = kToken;
        profile.messages = {{kSender, 2.0, {{"kind", "daily"}}}, {"", 3.0, {}}};
        sdk::PushMessagingSdk::get().setProfile(profile);
    }
    // Searching backwards from position 0 can match only at the start of a line, so this counts
    // lines that begin with the prefix.
    int logged(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : world.log.lines()) n += line.text.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Looks anywhere in a line, so a token or sender printed in the middle of other text is caught
    // as well.
    bool anyLineHolds(const std::string& text) const {
        for (const auto& line : world.log.lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Push, NothingArrivesUntilTheRegistrationStarts) {
    // Both messages would be due by 3 s, so the silence at 5 s comes from the registration not
    // having started.
    world.seconds(5.0);
    EXPECT_EQ(logged("Received"), 0);
    EXPECT_TRUE(sdk::SdkJournal::names(sdk::PushMessagingSdk::kJournalName).empty());
}

// A second start changes nothing: one token line, one line per message. The token and the
// sender are journaled but never logged in full.
TEST_F(Push, TheTokenAndEachMessageAreLoggedOnceAndMasked) {
    notifications.InitializeCloudMessage();
    notifications.InitializeCloudMessage();
    world.seconds(4.0);
    // One listener for the token and one for messages; a repeated subscription would make four.
    EXPECT_EQ(sdk::PushMessagingSdk::get().listeners(), 2u);
    EXPECT_EQ(logged("Received Registration Token: "), 1);
    EXPECT_TRUE(world.log.contains("GetTokenAsync: TokenRequest#1 (pending)"));
    // The sender's 16 characters appear as the first four followed by twelve stars.
    EXPECT_TRUE(world.log.contains("Received a new message from: send************"));
    EXPECT_TRUE(world.log.contains("Received a new message from: "));
    EXPECT_EQ(logged("Received a new message from: "), 2);
    EXPECT_FALSE(anyLineHolds(kToken));
    EXPECT_FALSE(anyLineHolds(kSender));
    EXPECT_EQ(sdk::SdkJournal::names(sdk::PushMessagingSdk::kJournalName),
              (std::vector<std::string>{"SubscribeTokenReceived", "SubscribeMessageReceived", "TokenReceived",
                                        "GetTokenAsync", "TokenAnswered", "MessageReceived", "MessageReceived"}));
}

}  // namespace
