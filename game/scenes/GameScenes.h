#pragma once
// Registers every scene of the game with the engine by build index:
// 0 main menu, 1..6 level races, 7 and 8 endless run, 9 arena.
namespace eng {
class Engine;
}

namespace game {

void registerGameScenes(eng::Engine& engine);

} // namespace game
