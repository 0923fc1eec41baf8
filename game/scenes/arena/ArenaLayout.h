#pragma once
// Where things stand in the arena (scene 9): an open floor 240 x 240 with its top at y = 0
// and open edges (riding off them is a fall), solid blocks, pickups, a teleport gate and
// its target, the waypoints the opponents wander between, and the spot the chooser spawns
// them around. World units; +z is forward at the start.
#include <array>

#include "engine/core/Math.h"

namespace game::scenes::arena {

inline constexpr float kFloorSize = 240.0f;
inline constexpr float kHalf = kFloorSize * 0.5f;
/// The rider starts near the south edge, facing north (+z), outside the chooser's reach.
inline constexpr eng::Vec3 kRiderStart{0.0f, 0.0f, -105.0f};
/// The chooser spawns opponents within +-100 of this spot on x and z.
inline constexpr eng::Vec3 kChooserAt{0.0f, 0.0f, 10.0f};
/// The start gap: for the first seconds of the match opponents keep out of the stretch the
/// rider opens on (x and z): straight ahead until the middle wall, and the circle of a
/// rider holding one steering button (about 15 m across each way) with room to spare.
inline constexpr eng::Vec2 kStartGapMin{-34.0f, -120.0f};
inline constexpr eng::Vec2 kStartGapMax{34.0f, 40.0f};
inline constexpr float kStartGapSeconds = 6.0f;

/// A solid block: centre on the floor and size.
struct Block {
    eng::Vec3 at;
    eng::Vec3 size;
};
inline constexpr std::array<Block, 9> kBlocks{{
    {{-55.0f, 0.0f, -40.0f}, {10.0f, 4.0f, 10.0f}},
    {{55.0f, 0.0f, -40.0f}, {10.0f, 4.0f, 10.0f}},
    {{-55.0f, 0.0f, 50.0f}, {10.0f, 4.0f, 10.0f}},
    {{55.0f, 0.0f, 50.0f}, {10.0f, 4.0f, 10.0f}},
    {{-22.0f, 0.0f, 20.0f}, {12.0f, 3.0f, 4.0f}}, // the middle wall, open where the rider
    {{22.0f, 0.0f, 20.0f}, {12.0f, 3.0f, 4.0f}},  // starts riding straight for it
    {{-90.0f, 0.0f, 5.0f}, {4.0f, 3.0f, 24.0f}},
    {{90.0f, 0.0f, 5.0f}, {4.0f, 3.0f, 24.0f}},
    {{0.0f, 0.0f, 85.0f}, {24.0f, 3.0f, 4.0f}},
}};

/// Waypoints the opponents wander between (y is the floor).
inline constexpr std::array<eng::Vec3, 14> kWaypoints{{
    {-80.0f, 0.0f, -80.0f},
    {0.0f, 0.0f, -95.0f},
    {80.0f, 0.0f, -80.0f},
    {100.0f, 0.0f, -20.0f},
    {100.0f, 0.0f, 40.0f},
    {80.0f, 0.0f, 95.0f},
    {0.0f, 0.0f, 100.0f},
    {-80.0f, 0.0f, 95.0f},
    {-100.0f, 0.0f, 40.0f},
    {-100.0f, 0.0f, -20.0f},
    {-30.0f, 0.0f, -20.0f},
    {30.0f, 0.0f, -20.0f},
    {30.0f, 0.0f, 55.0f},
    {-30.0f, 0.0f, 55.0f},
}};

/// Pickups: rings of coins, and single power-ups.
inline constexpr std::array<eng::Vec3, 6> kCoinRings{{
    {-30.0f, 0.0f, -55.0f},
    {30.0f, 0.0f, -55.0f},
    {-70.0f, 0.0f, 10.0f},
    {70.0f, 0.0f, 10.0f},
    {-25.0f, 0.0f, 70.0f},
    {25.0f, 0.0f, 70.0f},
}};
inline constexpr std::array<eng::Vec3, 3> kDiscs{{{0.0f, 0.0f, -40.0f}, {-80.0f, 0.0f, -60.0f}, {80.0f, 0.0f, 75.0f}}};
inline constexpr std::array<eng::Vec3, 2> kSpeeds{{{-45.0f, 0.0f, 0.0f}, {45.0f, 0.0f, 0.0f}}};
inline constexpr std::array<eng::Vec3, 2> kMagnets{{{-20.0f, 0.0f, 40.0f}, {60.0f, 0.0f, -75.0f}}};
/// The teleport gate and the target it flies the rider to.
inline constexpr eng::Vec3 kTeleGate{-95.0f, 0.0f, -95.0f};
inline constexpr eng::Vec3 kTeleTarget{95.0f, 0.0f, 95.0f};

} // namespace game::scenes::arena
