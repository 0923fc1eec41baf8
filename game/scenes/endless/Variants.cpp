// The two endless-run variants: palettes and tile layouts.
#include <algorithm>
#include <map>

#include "game/scenes/endless/Variant.h"

namespace game::scenes::endless {

namespace {

using P = Piece;

/// The pickup groups both variants share, on the lanes given (a, b, c left to right).
/// Speed pickups sit on an outer lane (`speed`): a teleport flight runs along x = 0 and
/// collects what it passes, and a speed boost collected in flight would leave the rider
/// standing after it lands until the boost ends.
std::vector<TileSpec> pickupGroups(int a, int b, int c, int speed, std::vector<TileSpec> extra) {
    // Group z values are measured from the tile's front edge and stay short of the first obstacle
    // row at 45. A coin run from z = 5 is the longest: its five coins, 8 apart, lie at 5, 13, 21,
    // 29 and 37. A longer run or a later start would reach into that row.
    std::vector<TileSpec> groups{
        {"DiscTrio", {{P::Disc, b, 10}, {P::Disc, b, 20}, {P::Disc, b, 30}}},
        {"SpeedPad", {{P::Speed, speed, 20}, {P::CoinRun, a, 5}}},
        {"MagnetPad", {{P::Magnet, b, 20}, {P::CoinRun, a, 5}, {P::CoinRun, c, 5}}},
        {"DiscPair", {{P::Disc, a, 18}, {P::Disc, c, 18}}},
        {"Mixed", {{P::Speed, speed, 12}, {P::Disc, a, 26}}},
    };
    // A variant's own groups follow the five shared ones. `extra` was taken by value, so its names
    // and item lists can be moved out without touching the caller's data.
    for (auto& g : extra) groups.push_back(std::move(g));
    return groups;
}

} // namespace

// Fills the palette first and then the layout of one `Variant`, returned by value, so each call
// gives the caller a fresh copy. Palette fields left out here, such as `glowingGround`, keep
// whatever `Palette` starts them with.
Variant desertSunset() {
    Variant v;
    kit::Palette& p = v.palette;
    p.name = "desert sunset";
    p.sky = {0.98f, 0.62f, 0.38f};
    p.fog = {0.96f, 0.66f, 0.45f};
    p.ambient = {0.55f, 0.42f, 0.38f};
    p.fogStart = 220.0f;
    p.fogEnd = 1200.0f;
    p.sunColor = {1.0f, 0.82f, 0.6f};
    p.sunIntensity = 1.1f;
    p.sunEuler = {28.0f, -35.0f, 0.0f};
    p.road = {0.95f, 0.9f, 0.88f, 1.0f};
    p.deck = {0.72f, 0.5f, 0.36f, 1.0f};
    p.rail = {0.55f, 0.55f, 0.6f, 1.0f};
    p.ground = {1.0f, 0.78f, 0.55f, 1.0f};
    p.sceneryA = {0.78f, 0.36f, 0.22f, 1.0f};
    p.sceneryB = {0.9f, 0.55f, 0.3f, 1.0f};
    p.sceneryC = {0.3f, 0.55f, 0.25f, 1.0f};
    p.hudAccent = {1.0f, 0.6f, 0.15f, 1.0f};
    p.panel = {0.25f, 0.1f, 0.05f, 0.82f};

    Layout& l = v.layout;
    // Lane 0 counts as closed in every row, so each row of the tiles below has to leave one of
    // lanes 1 to 3 open. Chicane comes close to the limit: its wall at 45 covers lanes 2 and 3 and
    // leaves lane 1, then the barriers at 95 on lanes 1 and 3 leave lane 2.
    l.trainLanes = {0};
    l.startLane = 2;
    l.scenery = Scenery::DesertMesas;
    // From gentle to hard: the track spawner draws each tile from the share of this list
    // that the distance band of the tile's place covers. The first two leave the start lane
    // (2) open, so a new player meets the first hazard in their lane only after 500 m.
    l.tiles = {
        {"Start", {{P::Disc, 2, 120}, {P::Crates, 3, 145}, {P::Barrier, 1, 245}}},
        {"Warmup", {{P::Disc, 1, 70}, {P::Barrier, 3, 145}, {P::Disc, 3, 220}}},
        {"OpenRoad", {{P::Disc, 1, 70}, {P::Crates, 2, 145}, {P::Disc, 3, 170}, {P::Speed, 3, 220}}},
        {"Slalom",
         {{P::Barrier, 1, 45},
          {P::Barrier, 2, 95},
          {P::Barrier, 3, 145},
          {P::Barrier, 2, 195},
          {P::Barrier, 1, 245},
          {P::Disc, 3, 70}}},
        {"Spinners",
         {{P::Spinner, 2, 45}, {P::Barrier, 3, 95}, {P::Barrier, 1, 145}, {P::Spinner, 3, 195}, {P::Crates, 2, 245}}},
        {"Mixed",
         {{P::Barrier, 3, 45},
          {P::Fire, 1, 95},
          {P::Gate, 2, 145},
          {P::Crates, 1, 195},
          {P::Crates, 3, 195},
          {P::Fire, 1, 245}}},
        {"FireLine",
         {{P::Fire, 2, 45},
          {P::Fire, 1, 95},
          {P::Fire, 3, 95},
          {P::Disc, 2, 120},
          {P::Fire, 2, 145},
          {P::Fire, 3, 145},
          {P::Fire, 1, 195},
          {P::Fire, 2, 245}}},
        {"TollGates",
         {{P::Gate, 1, 45},
          {P::Gate, 3, 45},
          {P::Magnet, 2, 70},
          {P::Gate, 2, 95},
          {P::Gate, 1, 145},
          {P::Gate, 2, 145},
          {P::Gate, 2, 195},
          {P::Gate, 3, 195},
          {P::Gate, 2, 245}}},
        {"Chicane",
         {{P::Wall, 2, 45, 2},
          {P::Barrier, 1, 95},
          {P::Barrier, 3, 95},
          {P::Barrier, 1, 145},
          {P::Barrier, 2, 145},
          {P::Barrier, 1, 195},
          {P::Barrier, 3, 195},
          {P::Wall, 2, 245, 2}}},
        {"CrateYard",
         {{P::Speed, 3, 20},
          {P::Crates, 1, 45},
          {P::Crates, 2, 45},
          {P::Crates, 2, 95},
          {P::Crates, 3, 95},
          {P::Crates, 1, 145},
          {P::Crates, 3, 145},
          {P::Crates, 2, 195},
          {P::Crates, 1, 245},
          {P::Crates, 3, 245}}},
    };
    // Lanes 1, 2 and 3 are the ones without trains. Lane 3 also takes the speed pickups: centred
    // at x = 9, it is the outer lane that is free of trains and well away from a flight along x =
    // 0.
    l.pickupGroups = pickupGroups(1, 2, 3, 3, {});
    return v;
}

Variant neonNight() {
    Variant v;
    kit::Palette& p = v.palette;
    p.name = "neon night";
    p.sky = {0.05f, 0.04f, 0.14f};
    p.fog = {0.1f, 0.05f, 0.2f};
    p.ambient = {0.3f, 0.3f, 0.45f};
    p.fogStart = 150.0f;
    p.fogEnd = 900.0f;
    p.sunColor = {0.6f, 0.7f, 1.0f};
    p.sunIntensity = 0.7f;
    p.sunEuler = {55.0f, 25.0f, 0.0f};
    p.road = {0.55f, 0.6f, 0.8f, 1.0f};
    p.deck = {0.15f, 0.12f, 0.25f, 1.0f};
    p.rail = {0.2f, 0.95f, 1.0f, 1.0f};
    p.ground = {0.9f, 0.2f, 0.85f, 1.0f};
    p.sceneryA = {0.12f, 0.1f, 0.22f, 1.0f};
    p.sceneryB = {1.6f, 0.25f, 1.3f, 1.0f}; // glowing window bands
    p.sceneryC = {0.2f, 1.4f, 1.6f, 1.0f};
    // `makeMaterials` turns this into an unlit ground with emission 0.5, so the ground colour
    // above does not depend on the weak night sun.
    p.glowingGround = true;
    p.hudAccent = {0.2f, 0.95f, 1.0f, 1.0f};
    p.panel = {0.05f, 0.02f, 0.15f, 0.85f};

    Layout& l = v.layout;
    // With trains on both outer lanes, only lanes 1 and 2 can be left open, so a row may block one
    // of them and never both. Adding a second blocking item at the same z on the other inner lane
    // would close the road.
    l.trainLanes = {0, 3};
    l.startLane = 1;
    l.scenery = Scenery::NeonCity;
    // From gentle to hard, as in the desert; the first two leave the start lane (1) open.
    l.tiles = {
        {"Start", {{P::Disc, 1, 95}, {P::Crates, 2, 145}}},
        {"Warmup", {{P::Disc, 2, 70}, {P::Barrier, 2, 145}, {P::Disc, 1, 220}}},
        {"Boulevard", {{P::Disc, 1, 70}, {P::Disc, 2, 120}, {P::Speed, 3, 170}, {P::Crates, 2, 245}}},
        {"NeonCrates",
         {{P::Speed, 0, 20}, {P::Crates, 1, 45}, {P::Crates, 2, 95}, {P::Crates, 2, 145}, {P::Crates, 1, 195}}},
        {"Spinners", {{P::Spinner, 1, 45}, {P::Barrier, 2, 95}, {P::Crates, 1, 145}, {P::Spinner, 2, 245}}},
        {"FireAlley", {{P::Fire, 2, 45}, {P::Fire, 1, 95}, {P::Fire, 2, 145}, {P::Disc, 1, 170}, {P::Fire, 1, 245}}},
        {"Zigzag",
         {{P::Barrier, 1, 45}, {P::Barrier, 2, 95}, {P::Barrier, 1, 145}, {P::Barrier, 2, 195}, {P::Barrier, 1, 245}}},
        {"LaserGates", {{P::Gate, 1, 45}, {P::Gate, 2, 95}, {P::Magnet, 1, 120}, {P::Gate, 1, 195}, {P::Gate, 2, 245}}},
        {"Pinch",
         {{P::Barrier, 2, 45}, {P::Crates, 1, 95}, {P::Barrier, 2, 145}, {P::Fire, 1, 195}, {P::Gate, 2, 245}}},
    };
    // Both outer lanes carry trains here, so the speed pickups go on lane 0 (x = -9), away from
    // the flight line but among trains. The extra group likewise puts discs on both train lanes,
    // at z = 15.
    l.pickupGroups = pickupGroups(1, 2, 1, 0, {{"RailDiscs", {{P::Disc, 0, 15}, {P::Disc, 3, 15}}}});
    return v;
}

namespace {
// Crates and fire count as blocking although a boost lets the rider through, because a row must be
// passable without one. Pickups and coins fall to the default. So would a newly added piece: an
// obstacle has to be listed here, or `openLanesByRow` will report its lane as open.
bool blocks(Piece p) {
    switch (p) {
    case Piece::Barrier:
    case Piece::Wall:
    case Piece::Crates:
    case Piece::Fire:
    case Piece::Gate:
    case Piece::Spinner: return true;
    default: return false;
    }
}
} // namespace

// Marks the blocked lanes of each row first, then lists what is left once the train lanes are
// taken out as well. In the desert's TollGates, the gates on lanes 1 and 2 at z = 145 and the
// train on lane 0 leave {3}. A z that holds only pickups yields no entry.
std::vector<RowGap> openLanesByRow(const TileSpec& tile, const std::vector<int>& trainLanes) {
    // The map keeps the rows in ascending z. Its key is the exact float, so items share a row only
    // when their z values are equal: 45 and 45.5 would be checked as two rows, each seeming more
    // open than the pair is.
    std::map<float, std::vector<bool>> blocked;
    for (const Item& it : tile.items) {
        if (!blocks(it.piece)) continue;
        // The first item at a z creates a row of four open lanes; later ones get that same row
        // back and add their marks to it.
        auto& row = blocked.try_emplace(it.z, std::vector<bool>(4, false)).first->second;
        // `lanes` is read for walls alone; any other piece blocks one lane whatever its value.
        const int span = it.piece == Piece::Wall ? it.lanes : 1;
        // A wall that runs past the right edge is cut off there: lane 3 with a span of 2 marks
        // lane 3 alone. The starting lane is used as an index directly, so it must be 0 or more.
        for (int lane = it.lane; lane < it.lane + span && lane < 4; ++lane) row[static_cast<std::size_t>(lane)] = true;
    }
    std::vector<RowGap> rows;
    for (const auto& [z, row] : blocked) {
        RowGap gap{z, {}};
        for (int lane = 0; lane < 4; ++lane) {
            const bool train = std::find(trainLanes.begin(), trainLanes.end(), lane) != trainLanes.end();
            if (!row[static_cast<std::size_t>(lane)] && !train) gap.openLanes.push_back(lane);
        }
        // A row with no way through is still reported, with an empty `openLanes`, which is how a
        // caller recognises it.
        rows.push_back(std::move(gap));
    }
    return rows;
}

} // namespace game::scenes::endless
