#pragma once
// The controller end of the rider a scene holds (the object tagged "Player": the endless,
// level or duel rider), so a recorder or a recording can be its source.
namespace eng {
class Scene;
} // namespace eng

namespace game::rider {
class RiderControl;
} // namespace game::rider

namespace game::replay {

/// The rider's control, or nullptr in a scene without a rider.
[[nodiscard]] rider::RiderControl* riderControlIn(eng::Scene& scene);

} // namespace game::replay
