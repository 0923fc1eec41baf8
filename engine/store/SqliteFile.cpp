#include "engine/store/SqliteFile.h"

#include "engine/store/SqliteTables.h"
#include "engine/store/StoreTable.h"

#include <climits>
#include <cmath>

namespace eng::sqlite {

namespace {

/// How long a statement waits for another connection's lock before failing.
constexpr int kBusyTimeoutMs = 1000;
/// The smallest database SQLite writes: one page of the smallest page size. SQLite itself
/// reads a shorter file as an empty database and would silently start it afresh.
constexpr std::uintmax_t kSmallestDatabase = 512;

/// Result codes meaning the file's content is not a save we can read.
bool isUnreadable(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return true;
    default: return false;
    }
}

/// Records a failed SQLite call in `out`; always false, so steps read `return fail(...)`.
bool fail(OpenedFile& out, int rc, sqlite3* db, const char* what) {
    out.status = isUnreadable(rc) ? FileStatus::Unreadable : FileStatus::Failed;
    out.error = describe(db, what);
    return false;
}

/// Like fail, for a step that reads the file's own content (its header, pages and schema):
/// a plain SQL error there means SQLite cannot make sense of the file ("unsupported file
/// format" for a damaged header), not that it is busy or out of reach.
bool failReading(OpenedFile& out, int rc, sqlite3* db, const char* what) {
    fail(out, rc, db, what);
    if ((rc & 0xff) == SQLITE_ERROR) out.status = FileStatus::Unreadable;
    return false;
}

bool unreadable(OpenedFile& out, std::string why) {
    out.status = FileStatus::Unreadable;
    out.error = std::move(why);
    return false;
}

/// Runs a statement without parameters to its end; the first column of its first row goes
/// to `first` when given. SQLITE_OK or the failing result code.
int run(sqlite3* db, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const Stmt stmt(raw);
    if (rc != SQLITE_OK) return rc;
    bool firstRow = true;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (first && firstRow) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            *first = text ? text : "";
        }
        firstRow = false;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/// While `keep` is set, closing the connection leaves the file and its write-ahead journal
/// exactly as found: SQLite would otherwise fold the journal into (or delete it next to) a
/// file we are about to move aside.
int keepFilesOnClose(sqlite3* db, bool keep) {
    int flag = keep ? 1 : 0;
    int rc = sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
    return rc;
}

bool configure(sqlite3* db, OpenedFile& out) {
    if (int rc = sqlite3_extended_result_codes(db, 1); rc != SQLITE_OK) return fail(out, rc, db, "result codes");
    if (int rc = sqlite3_busy_timeout(db, kBusyTimeoutMs); rc != SQLITE_OK) return fail(out, rc, db, "busy timeout");
    if (int rc = keepFilesOnClose(db, true); rc != SQLITE_OK) return fail(out, rc, db, "close settings");
    return true;
}

/// The file is a sound database: not damaged, and writable.
bool checkIntegrity(sqlite3* db, OpenedFile& out) {
    std::string verdict;
    if (int rc = run(db, "PRAGMA quick_check", &verdict); rc != SQLITE_OK)
        return failReading(out, rc, db, "integrity check");
    if (verdict != "ok") return unreadable(out, "damaged: " + verdict);
    if (sqlite3_db_readonly(db, "main") == 1) {
        out.status = FileStatus::Failed;
        out.error = "the save file is read-only";
        return false;
    }
    return true;
}

/// An existing file too short to hold a database, which SQLite would take for an empty one.
bool checkLength(const std::filesystem::path& path, OpenedFile& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return true; // absent: created; others: SQLite says why
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size >= kSmallestDatabase) return true;
    return unreadable(out, "too short to be a save (" + std::to_string(size) + " bytes)");
}

/// The file is empty, or holds a "settings" table with exactly our columns, keyed by "key".
bool checkSchema(sqlite3* db, OpenedFile& out) {
    std::string tables;
    std::string settingsType;
    if (int rc = run(db, "SELECT count(*) FROM sqlite_master", &tables); rc != SQLITE_OK)
        return failReading(out, rc, db, "schema");
    if (tables == "0") return true;
    if (int rc = run(db, "SELECT type FROM sqlite_master WHERE name = 'settings'", &settingsType); rc != SQLITE_OK)
        return failReading(out, rc, db, "schema");
    if (settingsType != "table") return unreadable(out, "not a settings database (no settings table)");

    sqlite3_stmt* raw = nullptr;
    int rc =
        sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid", -1, &raw, nullptr);
    const Stmt stmt(raw);
    if (rc != SQLITE_OK) return failReading(out, rc, db, "schema");
    std::string columns;
    std::string keys; // the primary-key position of each column
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        if (!columns.empty()) columns += ',';
        columns += name ? name : "";
        keys += std::to_string(sqlite3_column_int(raw, 1));
    }
    if (rc != SQLITE_DONE) return failReading(out, rc, db, "schema");
    if (columns != "key,type,value") return unreadable(out, "unexpected settings columns (" + columns + ")");
    // Every write is an upsert on the key: without that constraint no write could succeed.
    if (keys != "100") return unreadable(out, "the settings table is not keyed by its key column");
    return true;
}

bool prepareSchema(sqlite3* db, OpenedFile& out) {
    std::string mode;
    if (int rc = run(db, "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) return fail(out, rc, db, "journal mode");
    out.wal = mode == "wal";
    if (int rc = run(db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return fail(out, rc, db, "synchronous");
    const char* create = "CREATE TABLE IF NOT EXISTS settings ("
                         " key TEXT PRIMARY KEY NOT NULL,"
                         " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
                         " value) WITHOUT ROWID";
    if (int rc = run(db, create); rc != SQLITE_OK) return fail(out, rc, db, "create table");
    return true;
}

/// The settings table takes a value of every type: a constraint or trigger of some other
/// program's making that refuses them would make every later save fail. Tried inside a
/// transaction that is rolled back, before anything else writes, so a file that fails is
/// moved aside exactly as it was found.
bool checkWritable(sqlite3* db, OpenedFile& out) {
    std::string tables;
    if (int rc = run(db, "SELECT count(*) FROM sqlite_master WHERE name = 'settings'", &tables); rc != SQLITE_OK)
        return failReading(out, rc, db, "schema");
    if (tables == "0") return true; // created with our own definition
    if (int rc = run(db, "BEGIN IMMEDIATE"); rc != SQLITE_OK) return fail(out, rc, db, "write check");
    const int rc =
        run(db, "INSERT INTO settings (key, type, value) VALUES ('', 'int', 1), ('', 'float', 0.5), ('', 'string', 'x')"
                " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    std::string why;
    if (rc != SQLITE_OK) why = describe(db, "write check");
    run(db, "ROLLBACK");
    if (rc == SQLITE_OK) return true;
    const int kind = rc & 0xff;
    if (kind == SQLITE_CONSTRAINT || kind == SQLITE_ERROR || kind == SQLITE_MISMATCH)
        return unreadable(out, "the settings table refuses the game's values (" + why + ")");
    out.status = isUnreadable(rc) ? FileStatus::Unreadable : FileStatus::Failed;
    out.error = why;
    return false;
}

/// The row's value, when its type and value make sense together.
bool rowValue(sqlite3_stmt* row, std::string_view type, StoreValue& value) {
    const int kind = sqlite3_column_type(row, 2);
    if (type == "int" && kind == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (v < INT_MIN || v > INT_MAX) return false;
        value = static_cast<int>(v);
        return true;
    }
    if (type == "float" && (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER)) {
        value = static_cast<float>(sqlite3_column_double(row, 2));
        return true;
    }
    if (type == "float" && kind == SQLITE_NULL) { // SQLite stores a NaN as NULL
        value = std::nanf("");
        return true;
    }
    if (type == "string" && kind == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        value = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        return true;
    }
    return false;
}

bool readRows(sqlite3* db, OpenedFile& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &raw, nullptr);
    const Stmt stmt(raw);
    if (rc != SQLITE_OK) return fail(out, rc, db, "read");
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        StoreValue value;
        if (!key || !type || store_table::nameOf(key) || !rowValue(raw, type, value)) {
            ++out.skippedRows;
            continue;
        }
        out.rows.push_back(
            {std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(raw, 0))), std::move(value)});
    }
    if (rc != SQLITE_DONE) return fail(out, rc, db, "read");
    std::string error;
    if (!readTables(db, out.rows, error)) {
        out.status = FileStatus::Failed;
        out.error = error;
        return false;
    }
    return true;
}

} // namespace

std::string describe(sqlite3* db, const char* what) {
    return std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

Stmt prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) {
        error = describe(db, "prepare");
        stmt.reset();
    }
    return stmt;
}

OpenedFile openSaveFile(const std::filesystem::path& path) {
    OpenedFile out;
    sqlite3* raw = nullptr;
    // An absolute path never reads as an SQLite URI ("file:...").
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) {
        out.error = "cannot resolve " + path.string() + ": " + ec.message();
        return out;
    }
    if (!checkLength(absolute, out)) return out;
    const int rc = sqlite3_open_v2(absolute.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) {
        fail(out, rc, raw, "open");
        return out;
    }
    if (!configure(raw, out) || !checkIntegrity(raw, out) || !checkSchema(raw, out) || !checkWritable(raw, out) ||
        !prepareSchema(raw, out) || !readRows(raw, out))
        return out;
    // A sound save: a normal close may checkpoint and remove the journal again.
    if (int rc = keepFilesOnClose(raw, false); rc != SQLITE_OK) {
        fail(out, rc, raw, "close settings");
        return out;
    }
    out.status = FileStatus::Ok;
    out.db = std::move(db);
    return out;
}

} // namespace eng::sqlite
