#pragma once
// The centre line of a laid road, the one the paver builds its strip along and the rider
// follows: a Straight road is the straight strip from its first node to its last (the
// quadratic Bezier through its midpoint, as a Line of one section lays it); a Curve road
// is the Catmull-Rom spline through every one of its nodes (CurveImplementation's sampling,
// kCurveSamples samples a segment).
#include <vector>

#include "engine/core/Math.h"
#include "game/roads/RoadNetwork.h"

namespace game::roads {

/// Samples a segment of a Curve road.
inline constexpr int kCurveSamples = 12;

struct CentreLine {
    std::vector<eng::Vec3> points;   ///< from the first node to the last
    std::vector<eng::Vec3> tangents; ///< the curve's first derivative at each point
};

/// The centre line through `nodes` (world positions, at least two; fewer give none).
[[nodiscard]] CentreLine centreLine(RoadKind kind, const std::vector<eng::Vec3>& nodes);
/// Length of a polyline, metres.
[[nodiscard]] float lineLength(const std::vector<eng::Vec3>& points);

} // namespace game::roads
