#pragma once
// Parts shared by the eight bikes: wheels, forks, bars, lamps and exhausts, all in bike
// space (x right, y up, z forward, ground at y = 0).
#include "game/models/ModelKit.h"

namespace game::models::parts {

using kit::Mesh;
using kit::Vec2;
using kit::Vec3;
using kit::Vec4;

struct WheelStyle {
    float radius = 0.32f;
    float width = 0.16f;
    Vec4 tyre = kit::colors::tyre;
    Vec4 rim = kit::colors::grey;
    Vec4 hub = kit::colors::darkGrey;
    /// Spokes between hub and rim; 0 with `solid` false gives a hubless ring wheel.
    int spokes = 5;
    float spokeThickness = 0.05f;
    /// A closed disc instead of spokes (scooters).
    bool solid = false;
    /// Glowing inner ring of hubless wheels.
    Vec4 glow = kit::colors::cyanGlow;
    /// Brake disc on the left side.
    bool brake = true;
};

/// A wheel resting on the ground at `z`.
void wheel(Mesh& m, float z, const WheelStyle& s);
/// Two fork legs from the axle at (0, axleY, axleZ) up to the steering head.
void fork(Mesh& m, Vec3 axle, Vec3 head, float spread, float thickness, Vec4 color);
/// Handlebar across x at `centre` with grips at ±halfWidth.
void handlebar(Mesh& m, Vec3 centre, float halfWidth, Vec4 bar, Vec4 grips = kit::colors::black);
/// A round lamp facing +z (headlight) or -z (tail light).
void roundLamp(Mesh& m, Vec3 centre, float radius, bool facingForward, Vec4 shell, Vec4 glow);
/// A pipe from `from` to `to` ending in a wider muffler.
void exhaust(Mesh& m, Vec3 from, Vec3 to, float radius, Vec4 color);

} // namespace game::models::parts
