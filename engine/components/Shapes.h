#pragma once
// Builders of basic meshes, centred on the origin unless stated. Flat-shaded low-poly
// look: every face has its own vertices and normal. `color` goes into the vertex colours.
#include "engine/components/Mesh.h"

namespace eng::shapes {

/// Axis-aligned box of `size`, centred.
Mesh box(Vec3 size, Vec4 color = Vec4(1.0f));
/// Cylinder along the y axis (height), centred.
Mesh cylinder(float radius, float height, int sides = 12, Vec4 color = Vec4(1.0f));
/// Cylinder along the x axis (a wheel), centred.
Mesh wheel(float radius, float width, int sides = 12, Vec4 color = Vec4(1.0f));
/// Cone along +y from a base at y = 0 to the tip at `height`.
Mesh cone(float radius, float height, int sides = 12, Vec4 color = Vec4(1.0f));
/// UV sphere.
Mesh sphere(float radius, int rings = 8, int sectors = 12, Vec4 color = Vec4(1.0f));
/// Flat quad in the x-z plane facing +y, `size` along x and z, uvs 0..uvScale.
Mesh quad(Vec2 size, Vec4 color = Vec4(1.0f), Vec2 uvScale = Vec2(1.0f));
/// Flat ring (a disc with a hole) in the x-y plane facing -z (towards a camera behind it).
Mesh ring(float innerRadius, float outerRadius, int sides = 16, Vec4 color = Vec4(1.0f));

} // namespace eng::shapes
