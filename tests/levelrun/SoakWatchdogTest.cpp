#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelrun/MemoryTrend.h"
#include "levelrun/SoakWatchdog.h"

using namespace velmora;

namespace {

std::string ev(const std::string& event, const std::string& fields = "") {
    return R"({"t":0,"event":")" + event + "\"" + (fields.empty() ? "" : "," + fields) + "}";
}

const std::string kRequest = ev("ShowAd", R"("type":"REWARDED")");

// Feeds the lines one scan at a time, at the given game time, as the player loop does.
struct Fed {
    SoakWatchdog dog;
    std::vector<std::string> lines;
    Fed() { dog.levelStarted(100, 0, 1); }
    void feed(const std::vector<std::string>& more, double now = 1.0) {
        const std::size_t first = lines.size();
        lines.insert(lines.end(), more.begin(), more.end());
        dog.scan(lines, first, now);
    }
};

TEST(SoakWatchdog, EveryRewardedRequestNeedsExactlyOneAnswer) {
    Fed ok;
    ok.feed({kRequest, ev("gaveRewardMethod"), kRequest, ev("cancelRewardedAdMethod"), kRequest,
             ev("noRewardedVideoMethod")});
    ok.dog.finish(2.0);
    EXPECT_EQ(ok.dog.rewardedRequests(), 3);
    EXPECT_EQ(ok.dog.requestsWithoutOneOutcome(), 0);

    Fed twice;
    twice.feed({kRequest, ev("cancelRewardedAdMethod"), ev("noRewardedVideoMethod")});
    EXPECT_EQ(twice.dog.overAnsweredRequests(), 1);

    // An answer may come late (a slow load, the countdown), but not never.
    Fed late;
    late.feed({kRequest}, 1.0);
    late.feed({}, 1.0 + SoakWatchdog::kAnswerSeconds - 1.0);
    EXPECT_EQ(late.dog.unansweredRequests(), 0);
    late.feed({}, 1.0 + SoakWatchdog::kAnswerSeconds + 1.0);
    EXPECT_EQ(late.dog.unansweredRequests(), 1);

    Fed open;
    open.feed({kRequest});
    open.dog.finish(2.0);
    EXPECT_EQ(open.dog.unansweredRequests(), 1);
}

TEST(SoakWatchdog, ALevelCompleteScreenPaysOnceAndEveryRewardNeedsItsVideo) {
    Fed once;
    once.feed({ev("OnLevelCompletePanel"), kRequest, ev("gaveRewardMethod"), ev("GiveReward", R"("reward":0)"),
               ev("coinsCredited", R"("amount":210,"total":310)")});
    once.dog.checkBalances(310, 0);
    EXPECT_EQ(once.dog.doubleCredits(), 0);

    Fed twice;
    twice.feed({ev("OnLevelCompletePanel"), ev("coinsCredited", R"("amount":150,"total":250)"),
                ev("coinsCredited", R"("amount":150,"total":400)")});
    EXPECT_EQ(twice.dog.doubleCredits(), 1);

    // The multiplier offer, each chest and each gift card pay on their own, once each.
    Fed payers;
    payers.feed({ev("OnLevelCompletePanel"), ev("coinsCredited", R"("amount":150,"total":250)"),
                 ev("coinsCredited", R"("amount":300,"total":550,"source":"multiplier")"),
                 ev("coinsCredited", R"("amount":50,"total":600,"chest":1)"),
                 ev("coinsCredited", R"("amount":100,"total":700,"chest":2)"),
                 ev("coinsCredited", R"("amount":100,"total":800,"chest":2)")});
    EXPECT_EQ(payers.dog.doubleCredits(), 1);

    Fed unearned;
    unearned.feed({ev("OnLevelCompletePanel"), kRequest, ev("cancelRewardedAdMethod"), ev("GiveReward")});
    EXPECT_EQ(unearned.dog.doubleCredits(), 1);
}

TEST(SoakWatchdog, StoredBalancesMoveOnlyByTracedGrantsAndKeysTaken) {
    Fed spent;
    spent.feed({ev("purchase", R"("price":60)")});
    spent.dog.checkBalances(40, 0);
    EXPECT_EQ(spent.dog.doubleCredits(), 0);

    Fed silent;  // a credit that bypassed the grant's trace line
    silent.dog.checkBalances(250, 0);
    EXPECT_EQ(silent.dog.doubleCredits(), 1);

    Fed keys;  // the level holds one key: a second rise is a second credit for it
    keys.dog.checkBalances(100, 1);
    EXPECT_EQ(keys.dog.doubleCredits(), 0);
    keys.dog.checkBalances(100, 2);
    EXPECT_EQ(keys.dog.doubleCredits(), 1);
    keys.dog.checkBalances(100, 0);  // spent in the chest room
    EXPECT_EQ(keys.dog.doubleCredits(), 1);

    Fed video;  // the chest room's triple-keys video: three more than the level's one, once
    video.feed({ev("give3xKeysReward", R"("keys":3,"chests":3)")});
    video.dog.checkBalances(100, 4);
    EXPECT_EQ(video.dog.doubleCredits(), 0);
    video.dog.checkBalances(100, 5);
    EXPECT_EQ(video.dog.doubleCredits(), 1);
}

TEST(MemoryTrend, FlatNoisyMemoryPassesAndASteadyLeakDoesNot) {
    MemoryTrend flat, leak, warmUp;
    for (int i = 0; i < 400; ++i) {
        flat.sample(300.0 + (i % 7) * 0.8);
        leak.sample(300.0 + i * 0.05);  // 50 kB a level: 50 MB over a thousand levels
        warmUp.sample(i < 40 ? 200.0 + i * 2.5 : 300.0 + (i % 3) * 0.5);
    }
    EXPECT_FALSE(flat.grows(16.0));
    EXPECT_TRUE(leak.grows(16.0));
    EXPECT_NEAR(leak.slopeMbPerLevel(), 0.05, 1e-6);
    // Memory that climbs while the first levels warm caches up, then stays put.
    EXPECT_FALSE(warmUp.grows(16.0));
}

}  // namespace
