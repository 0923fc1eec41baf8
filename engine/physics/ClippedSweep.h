#pragma once
// Private to engine/physics: a convex sweep through the world in which very long boxes are
// met as the piece of them around the sweep.
//
// Bullet's convex cast runs GJK on the box's corners; on a box a few hundred metres long
// those corners lie so far from the shape being swept that the closest-point search loses
// float precision and misses the surface: a mover riding one long floor box stalls and
// sinks into it (from about 400 m up, ever worse towards 4,000 m). Cutting the box down to
// the region the sweep can reach gives the same contacts with corners close by.
#include "engine/physics/PhysicsImpl.h"

namespace eng {

/// Sweeps `shape` from `from` to `to` against every volume the callback accepts (those in
/// Bullet's tree, then the kept-still ones of `kept`), reporting hits to it as
/// btCollisionWorld::convexSweepTest does.
void clippedSweep(const btCollisionWorld& world, KeptPairs& kept, const btConvexShape& shape, const btTransform& from,
                  const btTransform& to, btCollisionWorld::ConvexResultCallback& cb);

} // namespace eng
