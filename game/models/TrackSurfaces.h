#pragma once
// The flat surfaces of a floor tile: the road and the ground far below it. Their markings
// and patterns are vertex colours on grids of coplanar cells, not textures: on a software
// rasterizer a textured pixel costs about twice a plain one, and these cover most of the
// screen. Cells share their edges exactly (no decal on top, no T-joints), so nothing
// flickers or leaves pinholes.
#include "engine/components/Mesh.h"

namespace game::models {

/// Road of one floor tile: x from -12 to 12, z from -25 to 25, top at y = 0, facing up.
/// Asphalt (with a faint tone that repeats seamlessly from tile to tile) between solid edge
/// lines and dashed lines between the four lanes (6 long every 10, starting at z = -25).
eng::MeshPtr roadSurface();

/// Look of the ground beside the track.
enum class GroundLook {
    Dunes,    ///< sand in soft diagonal bands
    NeonGrid, ///< dark, with lines of light along the track
};

/// Ground of one floor tile beside a track: two strips at y = 0 facing up, from |x| = `inner`
/// to `outer`, z from -length/2 to length/2, uvs in metres / `length`. Matches itself at both
/// ends, so tiles laid end to end join without a seam.
eng::MeshPtr groundBeside(GroundLook look, float inner, float outer, float length);

} // namespace game::models
