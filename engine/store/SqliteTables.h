#pragma once
// The store's tables in the save file (see StoreTable.h): one SQLite table per name, with
// the columns (row INTEGER PRIMARY KEY, data TEXT NOT NULL). Internal to the store.
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "engine/store/MemoryStore.h"

namespace eng::sqlite {

/// Appends every table of the file with the store's columns to `out`, as the reserved key
/// and joined rows the cache keeps. Tables of another shape or name are left alone. False,
/// with `error` set, only when reading fails.
[[nodiscard]] bool readTables(sqlite3* db, std::vector<StoreChange>& out, std::string& error);
/// Replaces the rows of table `name` (created when absent) with the joined `rows`, inside
/// the caller's transaction. False when the name is not valid or a statement fails.
[[nodiscard]] bool writeTable(sqlite3* db, std::string_view name, std::string_view rows);

} // namespace eng::sqlite
