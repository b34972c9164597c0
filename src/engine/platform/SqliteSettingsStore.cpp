#include "engine/platform/SqliteSettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The value column is declared without a type so SQLite keeps each value's own kind
// (integer, real or text) instead of converting it; that kind is what the typed reads check.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Damage that moving the file aside cures; anything else (locks, permissions, a full disk) is
// not the file's fault and must not cost the player the file.
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
    return std::filesystem::path(p.string() + suffix);
}

// Picks "<file>.corrupt-<unix time>", counting up when an earlier one of the same second exists.
std::filesystem::path asideName(const std::filesystem::path& file) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string base = ".corrupt-" + std::to_string(now);
    std::filesystem::path candidate = withSuffix(file, base);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate = withSuffix(file, base + "-" + std::to_string(n));
    return candidate;
}

// Moves the store and its log files aside. Returns false when the store file itself stays put.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) return false;
    for (const char* companion : {"-wal", "-shm"}) {
        const auto from = withSuffix(file, companion);
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored))
            std::filesystem::rename(from, withSuffix(aside, companion), ignored);
    }
    return true;
}

}  // namespace

struct SqliteSettingsStore::Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* s : {select, upsert, erase, eraseAll}) sqlite3_finalize(s);
    }
};

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    std::string reason;
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file));
    SetUp outcome = store->setUp(reason);
    if (outcome == SetUp::Damaged) {
        store.reset();  // closes the damaged file before it moves
        const std::filesystem::path aside = asideName(file);
        if (!moveAside(file, aside)) {
            Log::error("Settings store " + file.string() + " is damaged (" + reason + ") and could not be moved to " +
                       aside.string());
            return nullptr;
        }
        Log::error("Settings store " + file.string() + " is damaged (" + reason + "); moved it to " + aside.string() +
                   " and started a fresh store");
        store.reset(new SqliteSettingsStore(file));
        outcome = store->setUp(reason);
    }
    if (outcome != SetUp::Ready) {
        Log::error("Settings store " + file.string() + " could not be opened: " + reason);
        return nullptr;
    }
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

SqliteSettingsStore::~SqliteSettingsStore() { close(); }

void SqliteSettingsStore::close() {
    statements_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SqliteSettingsStore::SetUp SqliteSettingsStore::setUp(std::string& reason) {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // `readsFile`: the statement only reads the file as it is (its header, schema, pages), so a
    // plain error there ("unsupported file format") can only come from the file's contents, and so
    // does "read-only" for a file the system lets us write (its header claims a format too new).
    auto fail = [&](int code, bool readsFile = false) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        const int primary = code & 0xff;
        const bool contents = readsFile && (primary == SQLITE_ERROR ||
                                            (primary == SQLITE_READONLY && ::access(file_.c_str(), W_OK) == 0));
        return isDamage(code) || contents ? SetUp::Damaged : SetUp::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    // FULL syncs the log on every commit: a write that returned survives a power cut as well.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, true);
    }

    // A file can open and still be broken inside (cut short, overwritten pages); only a full
    // check finds that before a read quietly returns a default over the player's progress.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc, true);
    std::string verdict;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (verdict.empty() && text) verdict = text;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return fail(rc, true);
    if (verdict != "ok") {
        reason = "integrity check: " + verdict;
        return SetUp::Damaged;
    }

    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    statements_ = std::make_unique<Statements>();
    const std::pair<sqlite3_stmt**, const char*> sql[] = {
        {&statements_->select, "SELECT value FROM settings WHERE key = ?1"},
        {&statements_->upsert, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)"},
        {&statements_->erase, "DELETE FROM settings WHERE key = ?1"},
        {&statements_->eraseAll, "DELETE FROM settings"},
    };
    for (auto [slot, text] : sql) {
        rc = sqlite3_prepare_v3(db_, text, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if (rc != SQLITE_OK) {
            // A database that is not shaped like ours (say, another program's file) is as
            // unusable as a broken one.
            reason = sqlite3_errmsg(db_);
            return SetUp::Damaged;
        }
    }
    return SetUp::Ready;
}

template <class Read>
auto SqliteSettingsStore::lookup(const std::string& key, Read read) const {
    sqlite3_stmt* s = statements_->select;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    decltype(read(s)) result;
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        result = read(s);
    else if (rc != SQLITE_DONE)
        Log::error("Settings store could not read '" + key + "': " + sqlite3_errmsg(db_));
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return result;
}

std::optional<int> SqliteSettingsStore::findInt(const std::string& key) const {
    return lookup(key, [](sqlite3_stmt* s) -> std::optional<int> {
        if (sqlite3_column_type(s, 0) != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 v = sqlite3_column_int64(s, 0);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    });
}

std::optional<float> SqliteSettingsStore::findFloat(const std::string& key) const {
    return lookup(key, [](sqlite3_stmt* s) -> std::optional<float> {
        if (sqlite3_column_type(s, 0) != SQLITE_FLOAT) return std::nullopt;
        return static_cast<float>(sqlite3_column_double(s, 0));
    });
}

std::optional<std::string> SqliteSettingsStore::findString(const std::string& key) const {
    return lookup(key, [](sqlite3_stmt* s) -> std::optional<std::string> {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    });
}

bool SqliteSettingsStore::hasKey(const std::string& key) const {
    return lookup(key, [](sqlite3_stmt*) -> std::optional<bool> { return true; }).has_value();
}

void SqliteSettingsStore::write(sqlite3_stmt* s, const std::string& key) {
    // Once a group has failed its transaction may be gone with it (a full disk ends it): a later
    // write of the group would commit on its own and store half of the move, so it is left out.
    if (!(inGroup_ && groupFailed_)) {
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(s) != SQLITE_DONE) {
            writeFailed_ = true;
            groupFailed_ = inGroup_;
            Log::error("Settings store could not write '" + key + "': " + sqlite3_errmsg(db_));
        }
        sqlite3_reset(s);
    }
    sqlite3_clear_bindings(s);
}

void SqliteSettingsStore::openGroup(const std::string& move) {
    inGroup_ = true;
    // IMMEDIATE takes the write lock now, so the commit cannot meet another writer half way.
    groupFailed_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK;
    if (groupFailed_) {
        // None of the move is written then, rather than its writes one by one; reported once.
        writeFailed_ = true;
        Log::error("Settings store could not begin the writes of '" + move + "': " + sqlite3_errmsg(db_));
    }
}

void SqliteSettingsStore::closeGroup() {
    if (!inGroup_) return;
    inGroup_ = false;
    if (!groupFailed_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    if (!groupFailed_) {
        writeFailed_ = true;
        Log::error(std::string("Settings store could not commit a group of writes: ") + sqlite3_errmsg(db_));
    }
    // A failed statement may already have ended the transaction (a full disk does).
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    groupFailed_ = false;
}

void SqliteSettingsStore::setInt(const std::string& key, int value) {
    sqlite3_bind_int64(statements_->upsert, 2, value);
    write(statements_->upsert, key);
}

void SqliteSettingsStore::setFloat(const std::string& key, float value) {
    sqlite3_bind_double(statements_->upsert, 2, static_cast<double>(value));
    write(statements_->upsert, key);
}

void SqliteSettingsStore::setString(const std::string& key, const std::string& value) {
    sqlite3_bind_text(statements_->upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    write(statements_->upsert, key);
}

void SqliteSettingsStore::deleteKey(const std::string& key) { write(statements_->erase, key); }

void SqliteSettingsStore::deleteAll() {
    if (inGroup_ && groupFailed_) return;  // as in write(): never half of a failed group
    sqlite3_stmt* s = statements_->eraseAll;
    if (sqlite3_step(s) != SQLITE_DONE) {
        writeFailed_ = true;
        groupFailed_ = inGroup_;
        Log::error(std::string("Settings store could not clear: ") + sqlite3_errmsg(db_));
    }
    sqlite3_reset(s);
}

}  // namespace engine
