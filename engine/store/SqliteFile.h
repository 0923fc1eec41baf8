#pragma once
// Opening, checking and reading a save database. Internal to the store: only the SQLite
// store's sources include this header.
#include "engine/store/MemoryStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace eng::sqlite {

/// Closes a connection (deferred until its statements are finalized).
struct DbCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
/// Finalizes a prepared statement.
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const noexcept { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

/// Ok; Unreadable: the file holds something that is not our save (not a database, damaged,
/// another schema), safe to move aside; Failed: the file could not be used for another reason
/// (no access, locked, I/O error), leave it alone.
enum class FileStatus { Ok, Unreadable, Failed };

/// An open save database and everything it held.
struct [[nodiscard]] OpenedFile {
    FileStatus status = FileStatus::Failed;
    std::string error;             ///< why the file is unreadable or failed
    Db db;                         ///< open, checked, table created; only when Ok
    std::vector<StoreChange> rows; ///< the stored values
    int skippedRows = 0;           ///< rows whose type or value made no sense; left in the file
    bool wal = false;              ///< write-ahead journal in use
};

/// Opens (creating when absent) the save database at `path`, checks it, switches it to WAL
/// with synchronous=NORMAL, creates the settings table and reads every row.
[[nodiscard]] OpenedFile openSaveFile(const std::filesystem::path& path);

/// Prepares `sql` on `db`; empty and `error` set on failure.
[[nodiscard]] Stmt prepare(sqlite3* db, const char* sql, std::string& error);

/// "<what>: <sqlite message>" for the connection's last error.
[[nodiscard]] std::string describe(sqlite3* db, const char* what);

} // namespace eng::sqlite
