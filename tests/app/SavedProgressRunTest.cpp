#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/VelmoraProcess.h"
#include "engine/platform/SqliteSettingsStore.h"

using app_tests::runVelmora;
using app_tests::TempFolder;
using nlohmann::json;

namespace {

// Each write of the store shows in the trace twice: what is about to be written, then that the
// store has committed it. The second line is what a killed run may count on.
TEST(SavedProgressRun, EveryCommittedWriteIsAcknowledgedInTheTrace) {
    TempFolder data;
    const auto r = runVelmora({"--headless", "--seconds", "0.5", "--scene", "MainMenu", "--level", "6", "--trace", "-",
                               "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<json> writes;
    for (const std::string& line : r.outLines()) {
        const json e = json::parse(line);
        if (e["event"] == "storeWrite" || e["event"] == "stored") writes.push_back(e);
    }
    ASSERT_FALSE(writes.empty());
    ASSERT_EQ(writes.size() % 2, 0u);
    bool levelSeen = false;
    for (std::size_t i = 0; i < writes.size(); i += 2) {
        EXPECT_EQ(writes[i]["event"], "storeWrite");
        EXPECT_EQ(writes[i + 1]["event"], "stored");
        EXPECT_EQ(writes[i]["key"], writes[i + 1]["key"]);
        if (writes[i]["key"] == "currentLevel" && writes[i]["value"] == 6) levelSeen = true;
    }
    EXPECT_TRUE(levelSeen);
    auto store = engine::SqliteSettingsStore::open(data.path() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("currentLevel"), 6);
}

// A purchase is one write group and shows as one write: announced with its figures and every
// value, then acknowledged once; none of its values has a line of its own.
TEST(SavedProgressRun, APurchaseIsAcknowledgedAsOneWrite) {
    TempFolder data;
    {
        auto store = engine::SqliteSettingsStore::open(data.path() / "settings.db");
        ASSERT_TRUE(store);
        store->setInt("coins", 620);
    }
    const auto input = data.path() / "input.json";
    std::ofstream(input) << json{{"swipes", json::array()},
                                 {"taps", {{{"t", 2.5}, {"tap", "CustomizeBtn"}}, {{"t", 3.5}, {"tap", "Card2"}}}}}
                                .dump();
    const auto r = runVelmora({"--headless", "--seconds", "4", "--scene", "MainMenu", "--level", "3", "--input",
                               input.string(), "--trace", "-", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<json> group;  // the purchase's lines
    for (const std::string& line : r.outLines()) {
        json e = json::parse(line);
        const std::string event = e["event"];
        if (event == "storeGroup" && e["move"] == "purchase") group.push_back(e);
        if (!group.empty() && group.size() < 5 && (event == "storeGroupWrite" || event == "storedGroup"))
            group.push_back(e);
        EXPECT_FALSE(event == "storeWrite" && e["key"] == "coins") << line;
    }
    ASSERT_EQ(group.size(), 5u);
    EXPECT_EQ(group[0]["move"], "purchase");
    EXPECT_EQ(group[0]["spend"], 500);
    EXPECT_EQ(group[0]["owned"], "football2");
    EXPECT_EQ(group[0]["writes"], 3);
    std::map<std::string, int> values;
    for (std::size_t i = 1; i < 4; ++i) values[group[i]["key"]] = group[i]["value"];
    EXPECT_EQ(values, (std::map<std::string, int>{{"coins", 120}, {"football0", 1}, {"football2", 2}}));
    EXPECT_EQ(group[4]["event"], "storedGroup");
    EXPECT_EQ(group[4]["move"], "purchase");
}

// A folder the game cannot write would lose every step of progress: one line says so and the game
// does not start. /sys stands in for a read-only disk (not even root may create files there).
TEST(SavedProgressRun, AnUnwritableDataFolderStopsTheGameWithOneMessage) {
    const int probe = ::open("/sys/velmora-write-check", O_WRONLY | O_CREAT, 0644);
    if (probe >= 0) {
        ::close(probe);
        ::unlink("/sys/velmora-write-check");
        GTEST_SKIP() << "/sys is writable here";
    }
    const auto r = runVelmora({"--headless", "--seconds", "0.5", "--data-dir", "/sys"});
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("cannot save progress in the data folder /sys"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("does not start"), std::string::npos) << r.err;
}

}  // namespace
