/*
 * Writes the batched changes to the database and closes it at the end. commitUnsaved runs
 * writeAll, which wraps one upsert per key in a single transaction, so a batch is stored whole or
 * not at all. The values leave `unsaved_` only after the commit has succeeded; until then a newer
 * value for the same key replaces the older one, and the next attempt writes the latest. Ordinary
 * values go to the settings table, reserved keys to writeTable.
 */
#include "engine/store/SqliteWriter.h"

#include <climits>
#include <type_traits>

#include "engine/store/SqliteTables.h"
#include "engine/store/StoreTable.h"

namespace eng::sqlite {

namespace {

/// Steps a statement once and resets it; false with `error` set unless it ran to its end.
bool stepOnce(sqlite3* db, sqlite3_stmt* stmt, const char* what, std::string& error) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) error = describe(db, what);
    sqlite3_reset(stmt); // returns the step's error again, already taken
    return rc == SQLITE_DONE;
}

} // namespace

Writer::Writer(Db db, std::string name, LogSink log)
    : db_(std::move(db)), name_(std::move(name)), log_(std::move(log)) {}

// Each statement is prepared only if the one before it was, so `error` keeps the first failure and
// a non-null `upsert_` means all four exist.
bool Writer::prepareStatements(std::string& error) {
    sqlite3* db = db_.get();
    begin_ = prepare(db, "BEGIN IMMEDIATE", error);
    if (begin_) commit_ = prepare(db, "COMMIT", error);
    if (commit_) rollback_ = prepare(db, "ROLLBACK", error);
    if (rollback_)
        upsert_ = prepare(db,
                          "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                          error);
    return upsert_ != nullptr;
}

// The order matters: stop() still commits through these statements, and sqlite3_close refuses a
// connection that has unfinalized ones. Releasing `db_` first keeps its deleter from closing the
// connection a second time.
Writer::~Writer() {
    stop();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    sqlite3* db = db_.release();
    if (sqlite3_close(db) != SQLITE_OK) {
        log_("settings store: closing " + name_ + " failed: " + sqlite3_errmsg(db));
        sqlite3_close_v2(db);
    }
}

void Writer::commitUnsaved() {
    std::string error;
    if (writeAll(error)) {
        unsaved_.clear();
        failing_ = false;
        return;
    }
    // Autocommit is off while a transaction is open. SQLite ends the transaction itself on some
    // errors, and a ROLLBACK would then fail; one left open would make the next BEGIN fail.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        std::string rollbackError;
        if (!stepOnce(db_.get(), rollback_.get(), "rollback", rollbackError)) error += "; " + rollbackError;
    }
    // Only the first failure of a run is logged; a successful commit clears the flag, so a later
    // failure is reported again.
    if (!failing_)
        log_("settings store: could not save " + std::to_string(unsaved_.size()) + " values to " + name_ + " (" +
             error + "); they stay in memory and saving is retried");
    failing_ = true;
}

bool Writer::writeAll(std::string& error) {
    sqlite3* db = db_.get();
    // BEGIN IMMEDIATE asks for the write lock at once, so another writer's lock shows up here,
    // before any value is written.
    if (!stepOnce(db, begin_.get(), "begin", error)) return false;
    for (const auto& [key, value] : unsaved_) {
        if (!upsert(key, value)) {
            // Take the message before the reset, as later calls on the connection can replace it.
            error = describe(db, "write");
            sqlite3_reset(upsert_.get());
            sqlite3_clear_bindings(upsert_.get());
            return false;
        }
    }
    return stepOnce(db, commit_.get(), "commit", error);
}

bool Writer::upsert(const std::string& key, const StoreValue& value) {
    if (const auto table = store_table::nameOf(key)) {
        const auto* rows = std::get_if<std::string>(&value);
        return rows && writeTable(db_.get(), *table, *rows);
    }
    sqlite3_stmt* stmt = upsert_.get();
    if (key.size() > INT_MAX) return false;
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key and value in
    // `unsaved_` must stay put until the bindings are cleared.
    bool ok = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) == SQLITE_OK;
    ok = ok && std::visit(
                   [stmt](const auto& v) {
                       using T = std::decay_t<decltype(v)>;
                       if constexpr (std::is_same_v<T, int>) {
                           return sqlite3_bind_text(stmt, 2, "int", 3, SQLITE_STATIC) == SQLITE_OK &&
                                  sqlite3_bind_int(stmt, 3, v) == SQLITE_OK;
                       } else if constexpr (std::is_same_v<T, float>) {
                           return sqlite3_bind_text(stmt, 2, "float", 5, SQLITE_STATIC) == SQLITE_OK &&
                                  sqlite3_bind_double(stmt, 3, static_cast<double>(v)) == SQLITE_OK;
                       } else {
                           return v.size() <= INT_MAX &&
                                  sqlite3_bind_text(stmt, 2, "string", 6, SQLITE_STATIC) == SQLITE_OK &&
                                  sqlite3_bind_text(stmt, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC) ==
                                      SQLITE_OK;
                       }
                   },
                   value);
    if (!ok) return false;
    if (sqlite3_step(stmt) != SQLITE_DONE) return false; // the caller reads the message, then resets
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return true;
}

} // namespace eng::sqlite
