#include "engine/platform/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;
using engine::SqliteSettingsStore;

namespace {

class SqliteStore : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(::testing::TempDir()) /
              ("velmora-store-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string readAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeAll(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Every file in the folder whose name starts with "settings.db.corrupt-".
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) out.push_back(entry.path());
        return out;
    }

    fs::path dir;
};

TEST_F(SqliteStore, KeepsEachKindAcrossReopen) {
    const fs::path file = dir / "nested" / "data" / "settings.db";
    // Keys and texts that would break SQL if they were ever spliced into it.
    const std::string quoteKey = "it's \"odd\"; DROP TABLE settings; --";
    {
        auto store = SqliteSettingsStore::open(file);
        ASSERT_TRUE(store);
        store->setInt("coins", 150);
        store->setInt("coins", -7);  // overwrite
        store->setFloat("fillammount", 0.35f);
        store->setString("IsFirstChestRoomVisit", "No");
        store->setString(quoteKey, "x'); DELETE FROM settings; --");
        store->setInt("gone", 1);
        store->deleteKey("gone");
    }
    auto store = SqliteSettingsStore::open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("coins"), -7);
    EXPECT_EQ(store->getFloat("fillammount"), 0.35f);
    EXPECT_EQ(store->getString("IsFirstChestRoomVisit"), "No");
    EXPECT_EQ(store->getString(quoteKey), "x'); DELETE FROM settings; --");
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_FALSE(store->hasKey("missing"));

    // A key holds one kind: reading it as another yields the fallback, and writing another kind replaces it.
    EXPECT_EQ(store->getFloat("coins", 9.5f), 9.5f);
    EXPECT_EQ(store->getString("coins", "none"), "none");
    EXPECT_EQ(store->getInt("fillammount", 4), 4);
    EXPECT_EQ(store->getInt("IsFirstChestRoomVisit", 4), 4);
    store->setString("coins", "12");
    EXPECT_EQ(store->getInt("coins", 0), 0);
    EXPECT_EQ(store->getString("coins"), "12");

    store->deleteAll();
    EXPECT_FALSE(store->hasKey("fillammount"));
    EXPECT_FALSE(store->hasKey(quoteKey));
}

// A child process writes values and acknowledges each one over a pipe; it is killed without
// warning mid-stream. Everything it acknowledged must be there when the store opens again.
TEST_F(SqliteStore, KilledWriterLosesNothingAcknowledged) {
    const fs::path file = dir / "settings.db";
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ack[0]);
        auto store = SqliteSettingsStore::open(file);
        if (!store) ::_exit(2);
        for (int i = 0;; ++i) {
            store->setInt("int" + std::to_string(i), i * 3);
            store->setFloat("float" + std::to_string(i), static_cast<float>(i) / 4.0f);
            store->setString("text" + std::to_string(i), "value " + std::to_string(i));
            store->setInt("counter", i);
            if (::write(ack[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
    }
    ::close(ack[1]);
    int last = -1;
    int received = 0;
    while (received < 40 && ::read(ack[0], &last, sizeof last) == sizeof last) ++received;
    ASSERT_EQ(received, 40) << "the writer stopped early";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (int next; ::read(ack[0], &next, sizeof next) == sizeof next;) last = next;  // acks sent before it died
    ::close(ack[0]);

    engine::LogCapture log;
    auto store = SqliteSettingsStore::open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    for (int i = 0; i <= last; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store->getInt("int" + std::to_string(i), -1), i * 3);
        EXPECT_EQ(store->getFloat("float" + std::to_string(i), -1.0f), static_cast<float>(i) / 4.0f);
        EXPECT_EQ(store->getString("text" + std::to_string(i)), "value " + std::to_string(i));
    }
    EXPECT_GE(store->getInt("counter", -1), last);
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void fillWithProgress(const fs::path& file) {
    auto store = SqliteSettingsStore::open(file);
    for (int i = 0; i < 150; ++i) store->setString("kits" + std::to_string(i), std::string(300, 'k'));
}

const Damage kDamages[] = {
    {"garbage bytes",
     [](const fs::path& file) {
         std::string bytes(8192, '\0');
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
         std::ofstream(file, std::ios::binary) << bytes;
     }},
    {"cut inside the header",
     [](const fs::path& file) {
         fillWithProgress(file);
         fs::resize_file(file, 60);
     }},
    {"cut in the middle",
     [](const fs::path& file) {
         fillWithProgress(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"pages overwritten",
     [](const fs::path& file) {
         fillWithProgress(file);
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096 * 2);  // leaves the header page alone
         f << std::string(4096 * 3, '\x5a');
     }},
    // The library refuses the file with a plain error rather than a damage code.
    {"a schema format the library does not support",
     [](const fs::path& file) {
         fillWithProgress(file);
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(44);
         f << std::string("\0\0\0\x05", 4);
     }},
    // A write format too new for the library opens read-only, though the file itself is writable.
    {"a write format the library cannot write",
     [](const fs::path& file) {
         fillWithProgress(file);
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(18);  // write version 4, read version 1 (the rollback journal's)
         f << std::string("\x04\x01", 2);
     }},
};

TEST_F(SqliteStore, DamagedFileIsMovedAsideAndAFreshStoreOpens) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(dir);
        const fs::path file = dir / "settings.db";
        fs::create_directories(dir);
        damage.apply(file);
        const std::string damagedBytes = readAll(file);

        engine::LogCapture log;
        auto store = SqliteSettingsStore::open(file);
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->hasKey("kits0"));
        store->setInt("coins", 5);
        EXPECT_EQ(store->getInt("coins"), 5);

        const auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readAll(aside.front()), damagedBytes) << "the damaged file is kept as it was";
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(aside.front().string()), std::string::npos) << log.lines()[0].text;
    }
}

TEST_F(SqliteStore, EmptyFileIsAFreshStoreNotDamage) {
    const fs::path file = dir / "settings.db";
    writeAll(file, "");
    engine::LogCapture log;
    auto store = SqliteSettingsStore::open(file);
    ASSERT_TRUE(store);
    store->setInt("coins", 1);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(log.lines().empty());
}

// Another writer holding the file stands in for a full disk: the write fails after the busy wait,
// and the store remembers it so the game can tell the player.
// A write group is one commit: a child killed after writing a purchase's values, before its group
// ends, leaves none of them; a nested group commits nothing until the outer one ends; the writer
// reads its own writes meanwhile.
TEST_F(SqliteStore, AWriteGroupLandsWholeOrNotAtAll) {
    const fs::path file = dir / "settings.db";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        auto store = SqliteSettingsStore::open(file);
        if (!store) ::_exit(2);
        store->setInt("coins", 620);
        store->beginGroup("purchase");
        store->setInt("coins", 120);
        store->beginGroup("equip");
        store->setInt("football0", 1);
        store->setInt("football2", 2);
        store->commitGroup();
        const char done = store->getInt("coins") == 120 ? 'y' : 'n';
        if (::write(ready[1], &done, 1) != 1) ::_exit(3);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(done, 'y') << "a group's writes are read back before it commits";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = SqliteSettingsStore::open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("coins"), 620);
    EXPECT_FALSE(store->hasKey("football0"));
    EXPECT_FALSE(store->hasKey("football2"));

    store->beginGroup("purchase");
    store->setInt("coins", 120);
    store->beginGroup("equip");
    store->setInt("football2", 2);
    store->commitGroup();
    {
        auto other = SqliteSettingsStore::open(file);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->getInt("coins"), 620) << "the inner group committed on its own";
    }
    store->commitGroup();
    EXPECT_FALSE(store->writeFailed());
    auto other = SqliteSettingsStore::open(file);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->getInt("coins"), 120);
    EXPECT_EQ(other->getInt("football2"), 2);
}

TEST_F(SqliteStore, AFailedWriteIsRemembered) {
    const fs::path file = dir / "settings.db";
    auto store = SqliteSettingsStore::open(file);
    ASSERT_TRUE(store);
    store->setInt("coins", 1);
    EXPECT_FALSE(store->writeFailed());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture log;
    store->setInt("coins", 2);
    EXPECT_TRUE(store->writeFailed());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store->setInt("coins", 3);
    EXPECT_TRUE(store->writeFailed()) << "once lost, progress stays in doubt for the run";
    EXPECT_EQ(store->getInt("coins"), 3);
}

// A write that fails inside a group may end its transaction with it (a full disk does): the
// group's later writes must not then commit one by one and store half of the move.
TEST_F(SqliteStore, AGroupWhoseWriteFailedStoresNoneOfItsLaterWrites) {
    const fs::path file = dir / "settings.db";
    auto store = SqliteSettingsStore::open(file);
    ASSERT_TRUE(store);
    store->setInt("coins", 100);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The item's write fails and rolls the whole transaction back, as SQLite does on a full disk.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER failItem BEFORE INSERT ON settings WHEN NEW.key = 'football3' "
                           "BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    engine::LogCapture log;
    store->beginGroup("purchase");
    store->setInt("coins", 40);
    store->setInt("football3", 2);
    store->setInt("football0", 1);
    store->commitGroup();
    EXPECT_TRUE(store->writeFailed());

    auto reopened = SqliteSettingsStore::open(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("coins"), 100);
    EXPECT_FALSE(reopened->hasKey("football3"));
    EXPECT_FALSE(reopened->hasKey("football0")) << "a write after the failed one committed on its own";
}

}  // namespace
