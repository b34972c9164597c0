#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::ProcessState;

// This file's own process-wide state: a counter a run leaves behind, and the order the two resets
// ran in. The record is registered first, so only the phase can put it after the counter.
int g_counter = 0;
std::vector<std::string> g_ran;

const ProcessState::Registration kRecord(
    "ProcessStateTest record", [] { g_ran.push_back("record"); }, ProcessState::Phase::records);
const ProcessState::Registration kCounter("ProcessStateTest counter", [] {
    g_counter = 0;
    g_ran.push_back("counter");
});

std::ptrdiff_t position(const std::vector<const char*>& names, const std::string& name) {
    const auto it = std::find_if(names.begin(), names.end(), [&name](const char* n) { return name == n; });
    return it == names.end() ? -1 : it - names.begin();
}

TEST(ProcessState, ResetAllPutsARegisteredStateBackAndRunsTheRecordsPhaseAfterEveryOwner) {
    g_counter = 7;
    g_ran.clear();
    ProcessState::resetAll();
    EXPECT_EQ(g_counter, 0);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"counter", "record"}));

    // The same order across the layers: the app-open ad manager's teardown journals, so the
    // journal comes after it, and after every other owner.
    const std::vector<const char*> names = ProcessState::names();
    const std::ptrdiff_t journal = position(names, "sdk::SdkJournal");
    ASSERT_GE(journal, 0);
    ASSERT_GE(position(names, "AppOpenAdManager"), 0);
    EXPECT_LT(position(names, "AppOpenAdManager"), journal);
    EXPECT_LT(position(names, "ProcessStateTest counter"), journal);
}

}  // namespace
