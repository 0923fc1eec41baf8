/*
 * Stores best runs as text rows in the settings store and turns rows into runs and back. Reading
 * goes from row to hex to bytes to decode, and a step that fails yields no run. Writing goes the
 * other way: the rows are copied out, one is replaced or appended, and the whole list is set
 * again. offerBestRun compares figures before it writes, keepRun does not.
 */
#include "game/replay/BestRuns.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/store/SettingsStore.h"
#include "game/scenes/SceneTable.h"

namespace game::replay {

namespace {

// slot and hex are views into the parsed text, so a Row must not outlive that string.
struct Row {
    std::string_view slot;
    double figure = 0.0;
    std::string_view hex;
};

/// "<slot> <figure> <hex>", or none.
std::optional<Row> parseRow(std::string_view row) {
    // For "level1 19.800 4e52", a is 6 and b is 13. Whatever follows the second space counts as
    // hex, further spaces included, and fromHex refuses those.
    const std::size_t a = row.find(' ');
    const std::size_t b = a == std::string_view::npos ? a : row.find(' ', a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    Row r{row.substr(0, a), 0.0, row.substr(b + 1)};
    const std::string_view figure = row.substr(a + 1, b - a - 1);
    const auto [end, ec] = std::from_chars(figure.data(), figure.data() + figure.size(), r.figure);
    // The number must fill its whole field, so "19.8s" is refused; from_chars also accepts "inf"
    // and "nan", which the last test turns away.
    if (ec != std::errc{} || end != figure.data() + figure.size() || !std::isfinite(r.figure)) return std::nullopt;
    return r;
}

} // namespace

std::string slotOf(std::string_view mode, int scene) {
    if (mode == "level" && scene >= kFirstLevelScene && scene <= kLastLevelScene)
        return "level" + std::to_string(scene - kFirstLevelScene + 1);
    if (mode == "endless") return "endless";
    return {};
}

// Both comparisons are strict, so a tie leaves the kept run in place: 19.8 against 19.8 is false
// in a level slot.
bool beats(std::string_view slot, double figure, double kept) {
    return slot == "endless" ? figure > kept : figure < kept;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text) {
    // Empty text passes and gives an empty vector, which is not the same as none.
    if (text.size() % 2) return std::nullopt;
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    std::vector<std::uint8_t> out(text.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = digit(text[2 * i]), lo = digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

std::optional<BestRun> bestRun(const eng::SettingsStore& store, std::string_view slot, std::string_view buildVersion) {
    for (const std::string& text : store.getRows(kBestRunsTable)) {
        const std::optional<Row> row = parseRow(text);
        if (!row || row->slot != slot) continue;
        const std::optional<std::vector<std::uint8_t>> bytes = fromHex(row->hex);
        // The first row of the slot decides: if it does not read back, later rows are not tried.
        if (!bytes) return std::nullopt;
        ReadResult read = decode(*bytes, buildVersion);
        if (!read.recording) return std::nullopt;
        return BestRun{std::string(slot), row->figure, std::move(*read.recording)};
    }
    return std::nullopt;
}

std::optional<double> bestFigure(const eng::SettingsStore& store, std::string_view slot) {
    for (const std::string& text : store.getRows(kBestRunsTable)) {
        const std::optional<Row> row = parseRow(text);
        if (row && row->slot == slot) return row->figure;
    }
    return std::nullopt;
}

namespace {

/// Writes `run` over the row `mine` of `rows`, or after them when it is rows.end().
bool writeRun(eng::SettingsStore& store, std::vector<std::string>& rows, std::vector<std::string>::iterator mine,
              const BestRun& run) {
    char figure[32];
    // Three decimals are stored, 19.8 as "19.800", so later offers are compared with the rounded
    // figure.
    std::snprintf(figure, sizeof figure, "%.3f", run.figure);
    std::string row = run.slot + " " + figure + " " + toHex(encode(run.recording));
    if (mine == rows.end()) rows.push_back(std::move(row));
    else *mine = std::move(row);
    return store.setRows(kBestRunsTable, rows);
}

/// The row of `slot` in `rows`, or rows.end().
std::vector<std::string>::iterator rowOf(std::vector<std::string>& rows, std::string_view slot) {
    return std::find_if(rows.begin(), rows.end(), [slot](const std::string& text) {
        const std::optional<Row> row = parseRow(text);
        return row && row->slot == slot;
    });
}

} // namespace

bool offerBestRun(eng::SettingsStore& store, const BestRun& run) {
    // A nan or infinite figure would make a row that parseRow refuses, so it could not be found
    // again.
    if (run.slot.empty() || !std::isfinite(run.figure)) return false;
    std::vector<std::string> rows = store.getRows(kBestRunsTable);
    const auto mine = rowOf(rows, run.slot);
    if (mine != rows.end()) {
        const std::optional<Row> row = parseRow(*mine);
        // rowOf matched this row through parseRow, so row holds a value here. A row with malformed
        // hex is overwritten whatever its figure.
        if (fromHex(row->hex) && !beats(run.slot, run.figure, row->figure)) return false;
    }
    return writeRun(store, rows, mine, run);
}

bool keepRun(eng::SettingsStore& store, const BestRun& run) {
    if (run.slot.empty() || !std::isfinite(run.figure)) return false;
    std::vector<std::string> rows = store.getRows(kBestRunsTable);
    const auto mine = rowOf(rows, run.slot);
    return writeRun(store, rows, mine, run);
}

} // namespace game::replay
