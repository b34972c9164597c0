#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/VelmoraProcess.h"

using app_tests::readFile;
using app_tests::runVelmora;
using app_tests::TempFolder;

namespace {

// Two games on one data folder would advance each other's level: the second refuses to start,
// and leaves the first one's log alone.
TEST(DataFolderLock, ASecondGameOnTheSameDataFolderRefusesToStart) {
    TempFolder data;
    const std::vector<std::string> args{"--headless", "--seconds", "0.1", "--data-dir", data.path().string()};
    ASSERT_EQ(runVelmora(args).status, 0);
    const std::string firstLog = readFile(data.path() / "velmora.log");

    // This test process stands in for the first game still running.
    const int fd = ::open((data.path() / "velmora.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const auto second = runVelmora(args);
    EXPECT_EQ(second.status, 1);
    ASSERT_EQ(second.errLines().size(), 1u) << second.err;
    EXPECT_NE(second.err.find("another velmora is already running on the data folder"), std::string::npos)
        << second.err;
    EXPECT_EQ(readFile(data.path() / "velmora.log"), firstLog);
    ::close(fd);

    EXPECT_EQ(runVelmora(args).status, 0) << "the lock goes with the game that held it";
}

}  // namespace
