#pragma once
// How a level looks: its materials, the obstacle block, the finish arch, the ground far
// below the deck and the scenery on both sides, each level its own place (green hills, red
// canyon, harbour at dusk, snow pass, neon city, volcano). Meshes are built once per call
// and shared by every object that draws them.
#include "engine/components/Mesh.h"
#include "engine/core/Scene.h"
#include "game/scenes/kit/Materials.h"
#include "game/scenes/levels/LevelTable.h"

namespace game::scenes::levels {

/// The level's materials (the endless run's set, from the level's palette).
[[nodiscard]] kit::Materials levelMaterials(const LevelSpec& level);
/// A block closing one lane, kLaneWidth - 0.4 wide, 1.8 high, kObstacleDepth deep, centred
/// on x/z, standing on y = 0: hazard stripes on the faces the rider sees.
[[nodiscard]] eng::MeshPtr obstacleMesh(const LevelSpec& level);
/// The finish arch over the road (pillars and beam), at local z = 0.
[[nodiscard]] eng::MeshPtr archMesh(const LevelSpec& level);
/// The chequered band on the road and the glowing banner of the arch.
[[nodiscard]] eng::MeshPtr finishBandMesh(const LevelSpec& level);
/// The ground far below and the scenery beside the whole course, in pieces along z.
void addScenery(eng::Scene& scene, const LevelSpec& level, const kit::Materials& mats);

} // namespace game::scenes::levels
