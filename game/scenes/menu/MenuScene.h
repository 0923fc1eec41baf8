#pragma once
// Scene 0, the main menu: mode tabs, settings, the bike shop on a podium, purse and lives,
// the reward panel and the rate prompt.
namespace eng {
class Scene;
} // namespace eng

namespace game {

/// Builds the main menu into `scene`.
void buildMenuScene(eng::Scene& scene);

} // namespace game
