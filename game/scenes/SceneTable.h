#pragma once
// The game's scenes by build index, in one place: the constants that menus, riders and the
// app load by, and the table of (index, name, builder) the engine registers.
//
//   0       main menu
//   1 .. 6  level races 1 .. 6
//   7, 8    endless run (desert sunset, neon night)
//   9       arena
//   10      road workshop
//
// A scene whose builder has not been written yet has no row, so loading it logs one line
// and stays where it is. Adding a scene is one row in SceneTable.cpp.
#include <span>
#include <string_view>

namespace eng {
class Engine;
class Scene;
} // namespace eng

namespace game {

inline constexpr int kMenuScene = 0;
/// Level race N (1..6) is scene N.
inline constexpr int kFirstLevelScene = 1;
inline constexpr int kLastLevelScene = 6;
inline constexpr int kEndlessScene = 7;
inline constexpr int kEndlessNightScene = 8;
inline constexpr int kArenaScene = 9;
inline constexpr int kRoadWorkshopScene = 10;

/// The build index of level race `level` (1..6).
[[nodiscard]] constexpr int levelScene(int level) { return kFirstLevelScene - 1 + level; }
/// The endless run a restart loads for a draw of 0..2: the night variant on a 2, else the
/// desert.
[[nodiscard]] constexpr int endlessRestartScene(int draw) { return draw == 2 ? kEndlessNightScene : kEndlessScene; }

/// One scene of the build.
struct SceneEntry {
    int index;
    std::string_view name;
    void (*build)(eng::Scene& scene);
};

/// Every scene of this build, by rising index.
[[nodiscard]] std::span<const SceneEntry> sceneTable();

/// Registers every scene of the table with the engine.
void registerGameScenes(eng::Engine& engine);

} // namespace game
