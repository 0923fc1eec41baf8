#pragma once
// Small tools the procedural models are assembled with: placements, extruded profiles,
// thick rings and the shared palette. Everything is flat-shaded with vertex colours.
#include <vector>

#include "engine/components/Mesh.h"
#include "engine/components/Shapes.h"

namespace game::models::kit {

using eng::Mat4;
using eng::Mesh;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

/// Placement: translate to `pos`, then rotate by Euler degrees (yaw, pitch, roll order of
/// the engine), then scale.
Mat4 at(Vec3 pos, Vec3 eulerDeg = Vec3(0.0f), Vec3 scale = Vec3(1.0f));

/// A side-profile prism: `profile` is a simple polygon of (z, y) points (any winding),
/// extruded across x from -width/2 to +width/2.
Mesh sideProfile(const std::vector<Vec2>& profile, float width, Vec4 color);
/// A front-profile prism: `profile` of (x, y) points extruded along z from -depth/2 to +depth/2.
Mesh frontProfile(const std::vector<Vec2>& profile, float depth, Vec4 color);
/// A thick ring in the x-y plane (axis along z), `depth` thick; `innerWall` false leaves out
/// the inside face (when something fills the hole).
Mesh thickRing(float innerRadius, float outerRadius, float depth, int sides, Vec4 color, bool innerWall = true);
/// A thick ring with its axis along x (a tyre seen from the side of a bike).
Mesh tyre(float innerRadius, float outerRadius, float width, int sides, Vec4 color);
/// A box stretched between two points (struts, forks, limbs), `thickness` square.
Mesh strut(Vec3 from, Vec3 to, float thickness, Vec4 color);

/// The part of a polygon with lo <= x <= hi (cuts stripes to the width of a panel).
std::vector<Vec2> clipX(const std::vector<Vec2>& polygon, float lo, float hi);
/// A polygon of an annular sector around `centre` (fenders, arches), angles in degrees
/// measured from +first axis towards +second axis.
std::vector<Vec2> arcBand(Vec2 centre, float innerRadius, float outerRadius, float fromDeg, float toDeg, int steps);
/// A regular star polygon (coin emblems) centred on the origin.
std::vector<Vec2> star(int points, float outerRadius, float innerRadius);

/// `m` with only its faces whose normal is within a few degrees of `direction` (the side of a
/// thin plate that is ever seen). Triangles cost a software rasterizer whatever their size.
Mesh facing(Mesh m, Vec3 direction);

/// Appends `part` placed by `placement`.
inline void add(Mesh& into, const Mesh& part, const Mat4& placement = Mat4(1.0f)) { into.append(part, placement); }

/// Colours. A vertex colour whose largest component is above 1 glows: the renderer lights it
/// less (not at all from 2 up) and clamps it to 1, so it reads as a light source.
namespace colors {
inline constexpr Vec4 black{0.08f, 0.08f, 0.09f, 1};
inline constexpr Vec4 tyre{0.12f, 0.12f, 0.13f, 1};
inline constexpr Vec4 darkGrey{0.25f, 0.25f, 0.28f, 1};
inline constexpr Vec4 grey{0.5f, 0.52f, 0.55f, 1};
inline constexpr Vec4 chrome{0.85f, 0.87f, 0.9f, 1};
inline constexpr Vec4 white{0.95f, 0.95f, 0.95f, 1};
inline constexpr Vec4 red{0.9f, 0.12f, 0.1f, 1};
inline constexpr Vec4 orange{1.0f, 0.5f, 0.08f, 1};
inline constexpr Vec4 yellow{1.0f, 0.85f, 0.1f, 1};
inline constexpr Vec4 gold{1.25f, 0.9f, 0.2f, 1};
inline constexpr Vec4 cyanGlow{0.4f, 1.8f, 2.0f, 1};
inline constexpr Vec4 violetGlow{0.8f, 0.3f, 2.0f, 1};
inline constexpr Vec4 headlight{2.0f, 2.0f, 1.7f, 1};
inline constexpr Vec4 tailLight{2.0f, 0.2f, 0.15f, 1};
inline constexpr Vec4 glass{0.25f, 0.35f, 0.45f, 1};
} // namespace colors

} // namespace game::models::kit
