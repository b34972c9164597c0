#include <gtest/gtest.h>

#include <algorithm>

#include "app/VelmoraProcess.h"
#include "engine/platform/Trace.h"

using app_tests::readFile;
using app_tests::TempFolder;

namespace {

// A run killed between two events must leave every line it emitted, and only whole lines.
TEST(TraceFile, EachLineIsOnDiskWholeOnceEmitted) {
    TempFolder dir;
    const auto file = dir.path() / "trace.jsonl";
    engine::Trace trace;
    ASSERT_TRUE(trace.openFile(file.string()));
    trace.emit(1.0, "kick", {{"force", 8.0}});
    EXPECT_EQ(readFile(file), "{\"t\":1.0000,\"event\":\"kick\",\"force\":8}\n");
    trace.emit(2.0, "goal", {{"long", std::string(20000, 'x')}});
    // Longer than any stdio buffer, so it would go out in pieces if lines were not flushed whole.
    const std::string text = readFile(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.substr(text.size() - 4), "x\"}\n");
    EXPECT_FALSE(trace.writeFailed());
}

TEST(TraceFile, AFullDiskIsReportedOnTheFirstLine) {
    engine::Trace trace;
    ASSERT_TRUE(trace.openFile("/dev/full"));
    trace.emit(1.0, "kick");
    EXPECT_TRUE(trace.writeFailed());
    EXPECT_EQ(trace.writeError(), "No space left on device");
}

}  // namespace
