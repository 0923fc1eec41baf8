#pragma once
// Tables of the settings store: a named list of text rows kept beside the typed values, in
// a table of its own in the save file (a road network, recorded runs). A table is replaced
// whole by each write and reaches the disk in the same transaction as the values changed in
// the same frame, so a killed process finds either the old rows or the new ones.
//
// Inside the store a table travels as one text value under a reserved key (the rows joined
// by line breaks): the cache, its change marks and the writer's batching serve it as they
// serve any value; only the writer's last step and the reading at open know it is a table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::store_table {

/// Names are 1..32 characters of a-z, 0-9 and '_', starting with a letter, and not
/// "settings": safe to write into SQL as they stand.
[[nodiscard]] bool validName(std::string_view name);
/// The reserved key that carries table `name` (which must be valid).
[[nodiscard]] std::string keyOf(std::string_view name);
/// The table a reserved key carries, or none for an ordinary key.
[[nodiscard]] std::optional<std::string_view> nameOf(std::string_view key);
/// Rows joined into one text; none when a row holds a line break.
[[nodiscard]] std::optional<std::string> join(const std::vector<std::string>& rows);
/// The rows of a joined text (an empty text is no rows).
[[nodiscard]] std::vector<std::string> split(std::string_view joined);

} // namespace eng::store_table
