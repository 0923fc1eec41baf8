#pragma once
// Scene 10, the road workshop: a tilted view over generated ground where the player lays
// roads by clicking (the placement tool and its "Road Type" panel), with a demo spline and
// a demo road strip, debug drawing on, and a button back to the main menu.
namespace eng {
class Scene;
} // namespace eng

namespace game {

void buildWorkshopScene(eng::Scene& scene);

} // namespace game
