#include "killstore/StoreLedger.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/MemorySettingsStore.h"
#include "support/TempFolder.h"

using killstore::StoreLedger;

namespace {

// A purchase of football 2 for 500 of 620 coins, as the game traces it, cut after `lines` lines
// and `cut` characters of the next.
std::string purchaseTrace(std::size_t lines, std::size_t cut) {
    const std::vector<std::string> all{
        R"({"t":1,"event":"storeGroup","move":"purchase","writes":2,"spend":500,"owned":"football2"})",
        R"({"t":1,"event":"storeGroupWrite","key":"coins","value":120})",
        R"({"t":1,"event":"storeGroupWrite","key":"football2","value":2})",
        R"({"t":1,"event":"storedGroup","move":"purchase"})",
    };
    std::string out;
    for (std::size_t i = 0; i < lines; ++i) out += all[i] + "\n";
    if (cut > 0) out += all[lines].substr(0, cut);
    return out;
}

struct Case {
    const char* what;
    std::size_t lines;  // of the purchase's trace written before the kill
    int coins;          // what the store holds after the kill
    int football2;      // -1: absent
    bool whole;
    std::size_t cut = 0;  // characters of the next line the kill cut short
};

// The store after a kill against the trace of the run: a group is stored wholly or not at all, and
// only when its every line was written before the kill may it be stored.
TEST(StoreLedger, AStoreIsWholeOnlyAsTheAcknowledgedMovesMakeIt) {
    const Case cases[] = {
        {"acknowledged and stored", 4, 120, 2, true},
        {"announced in full, cut before its acknowledgement, stored", 3, 120, 2, true},
        {"announced in full, cut before its acknowledgement, not stored", 3, 620, -1, true},
        {"its acknowledgement cut in half by the kill, stored", 3, 120, 2, true, 20},
        {"its announcement cut in half by the kill, nothing stored", 0, 620, -1, true, 30},
        {"half of it stored", 3, 120, -1, false},
        {"acknowledged and lost", 4, 620, -1, false},
        {"stored though its announcement was cut short", 2, 120, 2, false},
        {"the coins taken with no move begun", 0, 120, -1, false},
        {"the item without the price", 4, 620, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        const auto trace = folder.path() / "trace.jsonl";
        std::ofstream(trace) << purchaseTrace(c.lines, c.cut);
        engine::MemorySettingsStore store;
        StoreLedger ledger;
        ledger.setByTool(store, "coins", 620);
        store.setInt("coins", c.coins);
        if (c.football2 >= 0) store.setInt("football2", c.football2);
        std::vector<std::string> problems;
        ledger.readTrace(trace, problems);
        ledger.check(store, problems);
        EXPECT_EQ(problems.empty(), c.whole) << (problems.empty() ? "" : problems.front());
    }
}

// Keys spent and prizes paid are counted over the acknowledged moves, and an item once won stays
// owned through later rounds.
TEST(StoreLedger, AKeyWithoutItsPrizeAndALostItemAreReported) {
    testing_support::TempFolder folder;
    const auto trace = folder.path() / "trace.jsonl";
    engine::MemorySettingsStore store;
    StoreLedger ledger;
    std::vector<std::string> problems;
    // One run: its trace lines, then the store checked.
    auto run = [&](const std::vector<std::string>& lines) {
        std::ofstream out(trace);
        for (const std::string& line : lines) out << line << "\n";
        out.close();
        ledger.readTrace(trace, problems);
        ledger.check(store, problems);
    };

    store.setInt("CollectedRewardKeys", 2);
    store.setInt("football5", 1);
    run({R"({"t":1,"event":"storeGroup","move":"giftCard","writes":2,"keysSpent":1,"prizes":1,"owned":"football5"})",
         R"({"t":1,"event":"storeGroupWrite","key":"CollectedRewardKeys","value":2})",
         R"({"t":1,"event":"storeGroupWrite","key":"football5","value":1})",
         R"({"t":1,"event":"storedGroup","move":"giftCard"})"});
    EXPECT_TRUE(problems.empty()) << problems.front();

    store.setInt("CollectedRewardKeys", 1);
    store.setInt("football5", 0);
    run({R"({"t":1,"event":"storeGroup","move":"chest","writes":1,"keysSpent":1})",
         R"({"t":1,"event":"storeGroupWrite","key":"CollectedRewardKeys","value":1})",
         R"({"t":1,"event":"storedGroup","move":"chest"})"});
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("'football5' holds 0"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("1 chest keys spent paid 0 prizes"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("'football5' was bought or won but is not owned"), std::string::npos) << problems[2];
}

}  // namespace
