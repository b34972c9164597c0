#pragma once
#include <filesystem>
#include <memory>

#include "engine/platform/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings store on disk: one SQLite file in write-ahead-log mode. Every write outside a write
// group is its own committed transaction, and a write group is one transaction, both synced before
// the call returns, so a crash or a killed process loses nothing that a write already reported done
// and never keeps part of a group.
class SqliteSettingsStore : public SettingsStore {
  public:
    // Opens (or creates, with its folders) the store at `file`. A damaged file is moved aside
    // next to it as "<file>.corrupt-<unix time>" (with its -wal and -shm files), an error naming
    // both paths is logged and a fresh store is opened in its place. Returns null, with an error
    // logged, only when no store can be opened there at all (unwritable folder, locked file).
    static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& file);

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    std::optional<int> findInt(const std::string& key) const override;
    std::optional<float> findFloat(const std::string& key) const override;
    std::optional<std::string> findString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;

    bool writeFailed() const override { return writeFailed_; }

    const std::filesystem::path& file() const { return file_; }

  protected:
    void openGroup(const std::string& move) override;
    void closeGroup() override;

  private:
    enum class SetUp { Ready, Damaged, Failed };
    struct Statements;

    explicit SqliteSettingsStore(std::filesystem::path file);
    SetUp setUp(std::string& reason);
    void close();
    // Runs a prepared write with the key bound as ?1 (and the value already bound as ?2).
    void write(sqlite3_stmt* statement, const std::string& key);
    // Steps the lookup for `key`; reads the value column through `read` when a row exists.
    template <class Read>
    auto lookup(const std::string& key, Read read) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    bool writeFailed_ = false;
    bool inGroup_ = false;      // between the outermost group's begin and commit
    bool groupFailed_ = false;  // the group could not begin or one of its writes failed: none of it lands
};

}  // namespace engine
