#pragma once
// Low-poly procedural models of everything the scenes show. Each mesh is built once and
// shared. Sizes are in world units (metres); models face +z, stand on y = 0 unless stated.
#include <array>

#include "engine/components/Mesh.h"

namespace game::models {

/// Bike `index` 0..7: each has its own silhouette and colours. About 2.2 long, 1.2 high.
eng::MeshPtr bike(int index);
/// Where the rider model goes as a child of bike `index` (local position; zero for an
/// index outside 0..7). The rider is shaped for a seat near y = 0.8.
eng::Vec3 riderMount(int index);
/// The rider sitting on a bike (drawn as a child of the bike model), in bike space: hips on
/// the seat near (0, 0.85, -0.25), hands at (±0.3, 1.0, 0.45), helmet top near y = 1.75.
eng::MeshPtr rider();
/// The crash ragdoll (a tumbling rider), centred.
eng::MeshPtr ragdoll();
/// One train car, 3.2 wide, 3.8 high, 18 long, centred on x/z.
eng::MeshPtr trainCar();
/// A wooden crate of 2.5 x 2.5 x 2.5, centred on x/z.
eng::MeshPtr crate();
/// A striped concrete barrier 4 wide, 1.4 high, 1 deep, centred on x/z.
eng::MeshPtr barrier();
/// Flames of a fire pit, 2.5 across, 2 high.
eng::MeshPtr fire();
/// A coin standing up, 1.0 across, facing z, centred.
eng::MeshPtr coin();
/// A spinning light disc, 1.4 across, centred.
eng::MeshPtr disc();
/// Pickups, about 1.4 across, centred: lightning bolt, horseshoe magnet, portal hoop (an
/// oval 1.1 wide, 1.4 high).
eng::MeshPtr speedPickup();
eng::MeshPtr magnetPickup();
eng::MeshPtr telePickup();
/// The chaser behind the rider: a hovering drone about 3 across.
eng::MeshPtr chaser();
/// The teleport target marker (a glowing ring gate), 6 across.
eng::MeshPtr teleGate();

/// The shapes that tell riders apart without their colours.
enum class RiderMark { Arrow, Triangle, Square, Circle, Diamond };
/// A flat plate of the mark's shape (its top face only) lying at y = 0, about 2.4 long and
/// pointing +z, for under a bike.
eng::Mesh markPlate(RiderMark mark, eng::Vec4 color);
/// A solid of the mark's shape, about 1.2 across and centred, whose side view is that shape
/// (a pyramid for the triangle, a cube, a ball, an octahedron), for over a rider.
eng::MeshPtr markBeacon(RiderMark mark, eng::Vec4 color);
/// Which rows of a light trail's wall glow, from the foot up; the others are dim.
using TrailStripes = std::array<bool, 6>;
[[nodiscard]] TrailStripes trailStripes(RiderMark mark);

} // namespace game::models
