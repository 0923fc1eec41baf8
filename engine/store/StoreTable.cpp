/*
 * Defines which table names are allowed and how a table's name and rows are packed into one key
 * and one text, and unpacked again.
 */
#include "engine/store/StoreTable.h"

namespace eng::store_table {

namespace {
/// Starts every reserved key: a control character, which no key of the game holds.
constexpr std::string_view kMark = "\x1ftable:";
constexpr std::size_t kLongestName = 32;
} // namespace

bool validName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name == "settings") return false;
    // Capitals are refused too; SQLite ignores case in table names, so "Runs" and "runs" would
    // share one table.
    if (name.front() < 'a' || name.front() > 'z') return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::string keyOf(std::string_view name) { return std::string(kMark) + std::string(name); }

// The result is a view into `key`, so it must not outlive it.
std::optional<std::string_view> nameOf(std::string_view key) {
    if (!key.starts_with(kMark)) return std::nullopt;
    return key.substr(kMark.size());
}

// Every row ends with a break, the last one too, so one empty row ("\n") stays distinct from no
// rows ("").
std::optional<std::string> join(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& row : rows) {
        if (row.find('\n') != std::string::npos) return std::nullopt;
        out += row;
        out += '\n';
    }
    return out;
}

std::vector<std::string> split(std::string_view joined) {
    std::vector<std::string> rows;
    while (!joined.empty()) {
        const std::size_t end = joined.find('\n');
        rows.emplace_back(joined.substr(0, end));
        if (end == std::string_view::npos) break;
        joined.remove_prefix(end + 1);
    }
    return rows;
}

} // namespace eng::store_table
