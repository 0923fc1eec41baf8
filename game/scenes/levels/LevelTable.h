#pragma once
// The six level races, easy to hard: each its own length, look, obstacle rhythm and rival
// speed. One builder (LevelScene.h) makes every course from its row of this table.
//
// Course conventions (world units): the road runs along +z from the start line at z = 0 to
// the finish at z = length; its top is at y = 0 on a deck raised above ground far below, so
// riding off an edge falls past y = -20. Lanes are 6 wide, centred on x = (lane - (lanes-1)/2)
// x 6. Obstacles stand in rows across the lanes; every row leaves at least one lane open, and
// the open lane of one row is at most one lane change from an open lane of the next.
#include <string>
#include <vector>

#include "game/levels/RivalPace.h"
#include "game/scenes/kit/Palette.h"

namespace game::scenes::levels {

/// Width of a lane, and the depth of every obstacle along the road. The rider moves by
/// shifting up to 7 units a frame (70 x the 0.1 s frame cap) and its own box is 2 long:
/// an obstacle 5.5 deep overlaps the rider in at least one frame whatever the frame rate.
inline constexpr float kLaneWidth = 6.0f;
inline constexpr float kObstacleDepth = 5.5f;
/// The finish zone under the arch, along the road.
inline constexpr float kFinishDepth = 10.0f;
/// Clear road after the start line, before the first row: over five seconds at cruising speed
/// once the countdown is over, time for a new player to find the buttons.
inline constexpr float kStartClear = 220.0f;
/// Clear road before the finish line.
inline constexpr float kFinishClear = 80.0f;

/// How the obstacle rows of a course come: `rowsPerSection` rows `rowSpacing` apart, then a
/// clear straight of `straight` (room for a wheelie), again and again up to the finish.
struct Rhythm {
    int rowsPerSection = 3;
    float rowSpacing = 80.0f;
    float straight = 150.0f;
    int blockedPerRow = 1;   ///< lanes each row closes (at most lanes - 1)
    unsigned layoutSeed = 1; ///< which lanes close: the same course every launch
};

/// One row of obstacles: its z (front face) and which lanes it closes.
struct ObstacleRow {
    float z = 0.0f;
    std::vector<int> blocked;
    bool operator==(const ObstacleRow&) const = default;
};

/// The rival of a level: where it starts and how fast it rides. It starts `lead` ahead of
/// the player on the next lane and goes off the line flat out (kRivalLaunchSpeed, the
/// player's wheelie) up to the first row, so the player sees it ahead for the first
/// seconds whatever the level; then it rides the level's own pace.
struct RivalSpec {
    float lead = 40.0f;          ///< head start along the road
    float straightSpeed = 60.0f; ///< units per second on clear road (its bike in a wheelie)
    float rowSpeed = 35.0f;      ///< units per second through the rows of obstacles
};
inline constexpr float kRivalLaunchSpeed = 70.0f;
/// The rival rides at its row pace from this far before a row to this far past its back.
inline constexpr float kRivalSlowBefore = 10.0f;
inline constexpr float kRivalSlowAfter = 5.0f;

/// What stands beside the road, each level its own place.
enum class Scenery { Hills, Canyon, Harbour, Snow, City, Volcano };

/// One level of the table.
struct LevelSpec {
    int number = 1;         ///< 1..6, its build index too
    std::string title;      ///< shown at the start, e.g. "LEVEL 1  GREEN HILLS"
    float length = 1000.0f; ///< start line to finish line
    int lanes = 4;
    RivalSpec rival;
    Rhythm rhythm;
    Scenery scenery = Scenery::Hills;
    kit::Palette palette; ///< sky, fog, light, road, deck and scenery colours
};

/// The six levels, level 1 first.
[[nodiscard]] const std::vector<LevelSpec>& levelTable();
/// Level `n` (1..6); any other number gives level 1.
[[nodiscard]] const LevelSpec& levelSpec(int n);

/// Centre x of `lane` on a road of `lanes` lanes.
[[nodiscard]] float laneX(int lane, int lanes);
/// Half the road's width.
[[nodiscard]] float roadHalfWidth(int lanes);
/// The obstacle rows of a level, nearest first (the same every time).
[[nodiscard]] std::vector<ObstacleRow> obstacleRows(const LevelSpec& level);
/// The rival's pace along the course, as [from, to) stretches in order along z: the launch
/// from the start line to just before the first row, then each row from kRivalSlowBefore
/// ahead of it to kRivalSlowAfter past it (joined where they meet) at the row pace. The
/// rest is ridden at the straight speed.
[[nodiscard]] std::vector<game::levels::PaceStretch> rivalStretches(const LevelSpec& level);

} // namespace game::scenes::levels
