#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/data/AssetError.h"
#include "engine/data/AssetFolder.h"
#include "sdk/common/SdkProfile.h"
#include "sdk/remoteconfig/RemoteConfigValuesFile.h"
#include "support/TempFolder.h"

namespace {

using Outcome = sdk::RemoteConfigProfile::Outcome;

// The demo profile names its values file beside itself; the shipped profile serves the default
// values file and keeps the code's timings.
TEST(RemoteStandInsProfile, ValuesFilesAreFoundBesideTheProfileOrTheShippedDefault) {
    const auto demo = sdk::SdkProfile::load(engine::assetFolder() / "sdk" / "remote-demo.json");
    EXPECT_EQ(demo.remoteConfig.fetches, (std::vector<Outcome>{Outcome::Error}));
    ASSERT_FALSE(demo.remoteConfig.values.empty());
    EXPECT_EQ(demo.remoteConfig.values[0].first, "AdsSequence");
    ASSERT_EQ(demo.push.messages.size(), 1u);
    EXPECT_EQ(demo.push.messages[0].afterSeconds, 4.0);
    EXPECT_EQ(demo.push.messages[0].data, (std::vector<std::pair<std::string, std::string>>{{"kind", "daily_reward"}}));

    const auto shipped = sdk::SdkProfile::load(sdk::SdkProfile::defaultFile());
    EXPECT_EQ(shipped.remoteConfig.fetchSeconds, sdk::RemoteConfigProfile{}.fetchSeconds);
    EXPECT_EQ(shipped.push.tokenSeconds, sdk::PushProfile{}.tokenSeconds);
    EXPECT_EQ(shipped.remoteConfig.values.size(), 3u);
}

TEST(RemoteStandInsProfile, NonsenseIsRefused) {
    for (const char* bad : {R"({"remoteConfig": {"fetches": ["later"]}})", R"({"remoteConfig": {"fetchSeconds": -1}})",
                            R"({"remoteConfig": {"valuesFile": "no-such-values.json"}})", R"({"push": {"token": ""}})",
                            R"({"push": {"messages": [{"data": {"k": 1}}]}})"})
        EXPECT_THROW(sdk::SdkProfile::parse(bad, "p.json"), engine::AssetError) << bad;
}

// A profile may name any path as its values file: only a bounded regular file is read, so a pipe
// cannot block the start-up nor a device fill the memory, and a huge file is called too large.
TEST(RemoteStandInsProfile, OnlyABoundedRegularValuesFileIsRead) {
    testing_support::TempFolder dir;
    const auto fifo = dir.path() / "values.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto nuls = dir.path() / "nuls.json";
    std::ofstream(nuls, std::ios::binary) << std::string(5u * 1024u * 1024u, '\0');
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    for (const Case& c : {Case{fifo, "not a regular file"}, Case{"/dev/zero", "not a regular file"},
                          Case{nuls, "larger than 4194304 bytes"}, Case{dir.path(), "is a folder"},
                          Case{dir.path() / "absent.json", "does not exist"}}) {
        SCOPED_TRACE(c.file.string());
        try {
            sdk::RemoteConfigValuesFile::load(c.file);
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.file(), c.file.string());
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
