/*
 * Converts the store's tables between their SQLite form and the joined text the cache keeps under
 * a reserved key. On opening, readTables lists candidate names, drops tables with other columns
 * and joins each remaining table's rows into one StoreChange. On saving, writeTable splits such a
 * text again and replaces the whole table. Both directions check names with validName before
 * pasting them into SQL, where a table name cannot be a bound parameter.
 */
#include "engine/store/SqliteTables.h"

#include <climits>

#include "engine/store/SqliteFile.h"
#include "engine/store/StoreTable.h"

namespace eng::sqlite {

namespace {

/// The names of the file's tables other than settings.
bool tableNames(sqlite3* db, std::vector<std::string>& names, std::string& error) {
    Stmt list = prepare(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'settings'", error);
    if (!list) return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0));
        if (name && store_table::validName(name)) names.emplace_back(name);
    }
    // The loop also ends on an error, so only SQLITE_DONE means the list is complete.
    if (rc != SQLITE_DONE) error = describe(db, "read tables");
    return rc == SQLITE_DONE;
}

// Each column name is followed by a comma, in declared order, so a table with a third column or
// with the two swapped gives another text and is passed over.
bool hasStoreColumns(sqlite3* db, const std::string& name) {
    std::string error;
    Stmt info = prepare(db, ("SELECT name FROM pragma_table_info('" + name + "') ORDER BY cid").c_str(), error);
    if (!info) return false;
    std::string columns;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        const auto* c = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
        columns += c ? c : "";
        columns += ',';
    }
    return columns == "row,data,";
}

bool run(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

bool readTables(sqlite3* db, std::vector<StoreChange>& out, std::string& error) {
    std::vector<std::string> names;
    if (!tableNames(db, names, error)) return false;
    for (const std::string& name : names) {
        if (!hasStoreColumns(db, name)) continue;
        Stmt rows = prepare(db, ("SELECT data FROM \"" + name + "\" ORDER BY row").c_str(), error);
        if (!rows) return false;
        std::string joined;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) continue;
            // Fetch the text before its byte count: sqlite3_column_bytes then reports the size of
            // that text, and zero bytes inside a row survive.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
            const std::string row(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
            if (row.find('\n') != std::string::npos) continue; // not written by the store
            joined += row;
            joined += '\n';
        }
        if (rc != SQLITE_DONE) {
            error = describe(db, "read table");
            return false;
        }
        out.push_back({store_table::keyOf(name), std::move(joined)});
    }
    return true;
}

bool writeTable(sqlite3* db, std::string_view name, std::string_view rows) {
    if (!store_table::validName(name)) return false;
    const std::string quoted = "\"" + std::string(name) + "\"";
    // Deleting first means a shorter list leaves no old rows behind; if a later step fails, only
    // the caller's rollback brings them back.
    if (!run(db, "CREATE TABLE IF NOT EXISTS " + quoted + " (row INTEGER PRIMARY KEY, data TEXT NOT NULL)") ||
        !run(db, "DELETE FROM " + quoted))
        return false;
    std::string error;
    Stmt insert = prepare(db, ("INSERT INTO " + quoted + " (row, data) VALUES (?1, ?2)").c_str(), error);
    if (!insert) return false;
    sqlite3_int64 index = 0;
    for (const std::string& row : store_table::split(rows)) {
        if (row.size() > INT_MAX) return false;
        // Rows are numbered from 0 in list order, which readTables sorts by: "a\nb\n" becomes (0,
        // a) and (1, b).
        if (sqlite3_bind_int64(insert.get(), 1, index++) != SQLITE_OK ||
            sqlite3_bind_text(insert.get(), 2, row.data(), static_cast<int>(row.size()), SQLITE_STATIC) != SQLITE_OK ||
            sqlite3_step(insert.get()) != SQLITE_DONE)
            return false;
        sqlite3_reset(insert.get());
    }
    return true;
}

} // namespace eng::sqlite
