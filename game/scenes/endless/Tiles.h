#pragma once
// The templates the endless spawners copy: 250-unit track tiles (obstacles, pickups and the
// scenery beside the track), the pickup groups laid at each new tile's front edge, 50-unit
// coin lines (one of them a teleport with its target ahead) and 50-unit floor tiles (the
// raised road deck; nothing to stand on beside it).
#include <vector>

#include "engine/core/Prefab.h"
#include "game/scenes/endless/Pieces.h"

namespace game::scenes::endless {

/// One template per layout tile, [0] the start tile.
[[nodiscard]] std::vector<eng::Prefab> trackTiles(const TrackKitPtr& kit);
/// One template per layout pickup group.
[[nodiscard]] std::vector<eng::Prefab> pickupGroupTemplates(const TrackKitPtr& kit);
/// Coin lines: a line per lane, two zigzags, three empty stretches and the teleport line,
/// whose portal at (0, 1.2, 5) sends the rider to its gate at (0, 0, 40).
[[nodiscard]] std::vector<eng::Prefab> coinLines(const TrackKitPtr& kit);
/// The road deck, 50 long, with rails on the train lanes.
[[nodiscard]] eng::Prefab floorTile(const TrackKitPtr& kit);

/// Where a teleport line's portal and gate sit, in the line's own space. Lines start at
/// multiples of 50, obstacle rows lie at 45 past them, so the flight (from wherever the
/// portal was touched) crosses no row, and it lands on x = 0, which every row leaves free.
inline constexpr eng::Vec3 kTelePortal{0.0f, 1.2f, 5.0f};
inline constexpr eng::Vec3 kTeleGate{0.0f, 0.0f, 40.0f};
/// The coin spawner's safe zone: a line goes once the rider is 90 past its start, so a
/// line outlives its own flight (40) and is gone before the next teleport line's portal
/// (at least 100 + 5 further on) can be touched. The target found first is thus always
/// the gate of the portal just touched.
inline constexpr float kCoinLineSafeZone = 90.0f;

} // namespace game::scenes::endless
