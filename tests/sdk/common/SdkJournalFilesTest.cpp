#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/common/SdkJournal.h"
#include "support/TempFolder.h"

namespace {

std::string lastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

// The journal files outlive the runs: across many runs on one data folder each SDK's files stay
// within twice the cap, the newest line is in the current file and the one before the cut in the
// rotated one.
TEST(SdkJournalFiles, RunsOnOneDataFolderKeepEachFileUnderItsCap) {
    testing_support::TempFolder data;
    const std::filesystem::path journal = data.path() / "journal";
    constexpr std::uintmax_t cap = 2000;
    int written = 0;
    for (int run = 0; run < 5; ++run) {
        sdk::SdkJournal::reset();
        sdk::SdkJournal::limitFilesTo(cap);
        sdk::SdkJournal::writeFilesUnder(data.path());
        for (int i = 0; i < 60; ++i)
            sdk::SdkJournal::call("push", "TokenReceived", {{"token", "token-" + std::to_string(written++)}});
        ASSERT_TRUE(std::filesystem::exists(journal / "push.jsonl"));
        EXPECT_LE(std::filesystem::file_size(journal / "push.jsonl"), cap) << "run " << run;
        ASSERT_TRUE(std::filesystem::exists(journal / "push.1.jsonl"));
        EXPECT_LE(std::filesystem::file_size(journal / "push.1.jsonl"), cap) << "run " << run;
    }
    EXPECT_NE(lastLine(journal / "push.jsonl").find("token-" + std::to_string(written - 1) + "\""), std::string::npos);
    EXPECT_NE(lastLine(journal / "push.1.jsonl").find("\"token\":\"token-"), std::string::npos);
    sdk::SdkJournal::reset();
}

}  // namespace
