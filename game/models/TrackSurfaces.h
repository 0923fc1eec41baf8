#pragma once
// The flat surfaces of a floor tile: the road, its painted markings and the ground far below.
// No textures: on a software rasterizer a textured pixel costs about twice a plain one, and
// these cover most of the screen. The road is a few full-width quads (big triangles
// rasterize fastest); the markings are thin strips just above it; the ground's patterns are vertex colours on
// grids whose cells share their edges exactly (no T-joints, so no pinholes).
#include "engine/components/Mesh.h"

namespace game::models {

/// Length of the pieces the road and its long markings are cut into along z. The curved
/// world bends each vertex by the square of its depth, so an edge between two vertices takes
/// the chord: over 10 m it strays about 1 cm from the curve at the strongest bend (0.3 m over
/// a whole 50 m tile), so what lies on the road stays on it.
inline constexpr float kRoadPiece = 10.0f;

/// Asphalt of one floor tile: x from -12 to 12, z from -25 to 25, top at y = 0, facing up;
/// full-width quads kRoadPiece long (big triangles rasterize fastest).
eng::MeshPtr roadSurface();

/// Height of the markings above the road: at the grazing angles the road is seen at this
/// puts a wide margin in depth between them, so they never flicker through each other.
inline constexpr float kMarkingsLift = 0.02f;

/// The paint on one floor tile's road, at y = kMarkingsLift facing up: a solid line near
/// each edge and dashed lines between the four lanes (6 long every 10, starting at z = -25).
eng::MeshPtr roadMarkings();

/// Look of the ground.
enum class GroundLook {
    Dunes,    ///< sand in soft bands along the track, covering the whole tile
    NeonGrid, ///< only lines of light along the track; the night shows between them
};

/// Ground of one floor tile at y = 0 facing up, x within -outer..outer, z from -length/2 to
/// length/2, uvs in metres / `length`. The pattern lies beside the track (|x| > `track`);
/// dunes cover the whole tile, plain under the track, out of the riding camera's sight (the
/// crash camera swings out beyond the deck and sees it). Tiles laid end to end join without
/// a seam.
eng::MeshPtr groundTile(GroundLook look, float track, float outer, float length);

} // namespace game::models
