#pragma once
// The player's best runs, kept in the save in a table of their own ("bestruns"): the
// quickest finish of each level race and the longest endless run, one row each:
//   "<slot> <figure> <the recording in hex>"
// slot "level1".."level6" or "endless"; figure the finish time in seconds (levels, lower
// is better) or the distance in metres (endless, higher is better). A table is written
// whole with the frame's other values, so a killed game keeps the old rows or the new
// ones; a save without the table simply has no best runs yet.
#include <optional>
#include <string>
#include <string_view>

#include "game/replay/Recording.h"

namespace eng {
class SettingsStore;
} // namespace eng

namespace game::replay {

inline constexpr std::string_view kBestRunsTable = "bestruns";

struct BestRun {
    std::string slot;
    double figure = 0.0;
    Recording recording;
};

/// The slot a run of this mode and scene is kept under; empty for runs not kept (the arena).
[[nodiscard]] std::string slotOf(std::string_view mode, int scene);
/// Whether `figure` beats `kept` in `slot` (a quicker finish, a longer run).
[[nodiscard]] bool beats(std::string_view slot, double figure, double kept);

/// The best run kept in `slot`, if one is there and reads back on this build.
[[nodiscard]] std::optional<BestRun> bestRun(const eng::SettingsStore& store, std::string_view slot,
                                             std::string_view buildVersion);
/// The figure kept in `slot` (its recording not read), if a row is there.
[[nodiscard]] std::optional<double> bestFigure(const eng::SettingsStore& store, std::string_view slot);
/// Keeps `run` in its slot when the slot is empty or `run` beats what it holds (a row
/// that does not read is replaced); true when it was kept.
bool offerBestRun(eng::SettingsStore& store, const BestRun& run);
/// Keeps `run` in its slot whatever the slot held; true when it was written.
bool keepRun(eng::SettingsStore& store, const BestRun& run);

[[nodiscard]] std::string toHex(std::span<const std::uint8_t> bytes);
/// None for odd lengths or characters other than 0-9, a-f.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text);

} // namespace game::replay
