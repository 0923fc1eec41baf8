#pragma once
// The game's scenes by build index, in one place: the constants that menus, riders and the
// app load by, and the table of (index, name, builder) the engine registers, gathered from
// the rows of the mode table (ModeTable.h), where each mode lists its scenes.
//
//   0       main menu
//   1 .. 6  level races 1 .. 6
//   7, 8    endless run (desert sunset, neon night)
//   9       arena
//   10      road workshop
//   11      a ride on the workshop's roads
//
// A load of an index no row has keeps the current scene and says so on screen for a
// moment ("THAT MODE IS NOT IN THIS BUILD"), so a button that loads it never does nothing.
#include <span>
#include <string>
#include <string_view>

namespace eng {
class Engine;
class Scene;
} // namespace eng

namespace game {

inline constexpr int kMenuScene = 0;
/// The level races, one a row of the level table (scenes/levels/LevelTable.cpp); level N
/// (1..kLevelCount) is scene kFirstLevelScene - 1 + N.
inline constexpr int kLevelCount = 6;
inline constexpr int kFirstLevelScene = 1;
inline constexpr int kLastLevelScene = kFirstLevelScene - 1 + kLevelCount;
inline constexpr int kEndlessScene = 7;
inline constexpr int kEndlessNightScene = 8;
inline constexpr int kArenaScene = 9;
inline constexpr int kRoadWorkshopScene = 10;
inline constexpr int kRoadRideScene = 11;

/// The build index of level race `level` (1..kLevelCount).
[[nodiscard]] constexpr int levelScene(int level) { return kFirstLevelScene - 1 + level; }
/// The level raced in scene `index` (1..kLevelCount for a level scene).
[[nodiscard]] constexpr int levelOfScene(int index) { return index - kFirstLevelScene + 1; }
/// The endless run a restart loads for a draw of 0..2: the night variant on a 2, else the
/// desert.
[[nodiscard]] constexpr int endlessRestartScene(int draw) { return draw == 2 ? kEndlessNightScene : kEndlessScene; }

/// One scene of the build.
struct SceneEntry {
    int index;
    std::string_view name;
    void (*build)(eng::Scene& scene);
};

/// Every scene of every mode, by rising index.
[[nodiscard]] std::span<const SceneEntry> sceneTable();

/// The row of scene `index`, or nullptr when the game has no such scene.
[[nodiscard]] const SceneEntry* sceneEntry(int index);

/// What the player is told when a button asks for a scene the game does not have.
inline constexpr std::string_view kMissingSceneNotice = "THAT MODE IS NOT IN THIS BUILD";

/// Registers every scene of the table with the engine, and has a load of any other
/// index show its notice in the current scene.
void registerGameScenes(eng::Engine& engine);

} // namespace game
