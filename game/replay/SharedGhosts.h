#pragma once
// Ghosts shared between players ("race a friend"): the player's best run of a level goes
// out as a recording file, and a recording file of a finished level race comes in as that
// level's ghost. An imported ghost is kept beside the player's own best (slot
// "friend<level slot>", e.g. "friendlevel3") and rides as the level's ghost while there,
// in place of the player's own; the player's best runs are never replaced by one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/replay/BestRuns.h"

namespace eng {
class SettingsStore;
} // namespace eng

namespace game::replay {

/// The slot an imported ghost of `slot` is kept under.
[[nodiscard]] std::string friendSlot(std::string_view slot);
/// The ghost of a level slot: the imported one if there is one, else the player's best.
[[nodiscard]] std::optional<BestRun> ghostOf(const eng::SettingsStore& store, std::string_view slot,
                                             std::string_view buildVersion);

/// Writes the save's best run of `level` (1..6) to `path`; the one-line error, empty on success.
[[nodiscard]] std::string exportGhost(const eng::SettingsStore& store, int level, const std::filesystem::path& path,
                                      std::string_view buildVersion);

/// A recording checked as a level's ghost: its slot and finish time, or why it cannot be one.
struct GhostCheck {
    std::optional<BestRun> ghost;
    std::string error;
};
/// Reads `path` and rides it once: it must be a level race of this build that finished.
[[nodiscard]] GhostCheck checkGhostFile(const std::filesystem::path& path, std::string_view buildVersion);
/// Keeps a checked ghost as its level's; false when the save would not take it.
bool importGhost(eng::SettingsStore& store, const BestRun& ghost);

} // namespace game::replay
