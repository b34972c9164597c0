#include <gtest/gtest.h>

#include <string>

#include "sdk/common/SdkJournal.h"

namespace {

// A long session calls the SDKs without end; the journal in memory must not grow with it, and
// what it keeps is the newest, in order.
TEST(SdkJournalMemory, ALongSessionKeepsABoundedTailOfTheNewestEntries) {
    sdk::SdkJournal::reset();
    const std::size_t calls = 3 * sdk::SdkJournal::kMemoryEntries + 17;
    for (std::size_t i = 0; i < calls; ++i) sdk::SdkJournal::call("mediation", "call" + std::to_string(i));
    const auto& kept = sdk::SdkJournal::entries();
    EXPECT_LE(kept.size(), sdk::SdkJournal::kMemoryEntries);
    EXPECT_GE(kept.size(), sdk::SdkJournal::kMemoryEntries / 2);
    EXPECT_EQ(kept.back().name, "call" + std::to_string(calls - 1));
    EXPECT_EQ(kept.front().name, "call" + std::to_string(calls - kept.size()));
    sdk::SdkJournal::reset();
}

}  // namespace
