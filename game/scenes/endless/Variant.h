#pragma once
// The data that makes one endless-run scene: its look (a palette of the scene kit) and its
// track layout (which lanes carry trains, the tile templates row by row, the scenery).
// Scenes 7 and 8 are two variants of the same builder.
//
// Track conventions (world units): road top at y = 0, x from -12 to
// +12, four lanes of 6 centred at x = -9, -3, 3, 9; tiles of the track spawner are 250
// long and their rows sit at local z 45, 95, 145, 195 and 245 ("row slots"), so the
// teleport landing points (local z 20, 70, 120, 170, 220) and the pickup groups laid at
// each tile's front edge (local z 5..35) never share a row with an obstacle.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/scenes/kit/Palette.h"

namespace game::scenes::endless {

/// Lane centres, left to right.
inline constexpr float kLaneX[4] = {-9.0f, -3.0f, 3.0f, 9.0f};
/// The guard rails stand on the deck's edges, x = -kRailX and +kRailX; riding into one
/// crashes the rider (game/endless/RoadEdge.h).
inline constexpr float kRailX = 12.0f;
inline constexpr eng::Vec4 kRailColor{0.85f, 0.18f, 0.12f, 1.0f};
/// Scenery stands at least this far from the track's centre line, clear of the crash
/// camera, which circles the ragdoll about 10 units out.
inline constexpr float kSceneryClearX = 24.0f;
/// Local z of the obstacle rows of a 250-unit tile.
inline constexpr float kRowZ[5] = {45.0f, 95.0f, 145.0f, 195.0f, 245.0f};

/// What one tile item is.
enum class Piece {
    Barrier, ///< striped concrete barrier across one lane ("obstacle")
    Wall,    ///< barrier across `lanes` adjacent lanes, starting at `lane`
    Crates,  ///< two crates side by side, pass-through during a boost ("obstacle")
    Fire,    ///< burning barricade: goes out and lets the rider through during a boost
    Gate,    ///< closed toll arm: riding into it ends the run quietly ("gameover")
    Spinner, ///< a box spawner whose moving box circles over the lane (nothing removes
             ///< moving boxes, so tiles use few of them)
    Disc,    ///< disc pickup
    Speed,   ///< speed-boost pickup
    Magnet,  ///< magnet pickup
    CoinRun, ///< five coins along the lane, 8 apart, from z
};

/// One item of a tile: its piece, lane (0..3), local z, and for walls the lane count.
struct Item {
    Piece piece;
    int lane;
    float z;
    int lanes = 1;
};

/// A tile template: its name and items. Every row must leave a lane without a train open.
struct TileSpec {
    std::string name;
    std::vector<Item> items;
};

/// The scenery style drawn beside the track.
enum class Scenery { DesertMesas, NeonCity };

/// The track of a variant.
struct Layout {
    std::vector<int> trainLanes;            ///< lanes with a train spawner ahead of the rider
    std::vector<TileSpec> tiles;            ///< track tiles; [0] is the start tile
    std::vector<TileSpec> pickupGroups;     ///< groups laid at each new tile's front edge
    int startLane = 2;                      ///< the rider's lane at the start
    Scenery scenery = Scenery::DesertMesas; ///< drawn beside the track
};

/// A whole variant.
struct Variant {
    kit::Palette palette;
    Layout layout;
};

/// Scene 7: desert sunset, one train lane on the left.
[[nodiscard]] Variant desertSunset();
/// Scene 8: neon city at night, train lanes on both sides.
[[nodiscard]] Variant neonNight();

/// Lanes a row leaves open: for every distinct z of blocking items in `tile`, the lanes
/// not blocked and not carrying trains. Used to check that every tile can be ridden through.
struct RowGap {
    float z;
    std::vector<int> openLanes;
};
[[nodiscard]] std::vector<RowGap> openLanesByRow(const TileSpec& tile, const std::vector<int>& trainLanes);

} // namespace game::scenes::endless
