#pragma once
// The centre line of a laid road, the one the paver builds its strip along and the rider
// follows: a Straight road is the straight strip from its first node to its last (the
// quadratic Bezier through its midpoint, as a Line of one section lays it); a Curve road
// is the Catmull-Rom spline through every one of its nodes, sampled as CurveImplementation
// samples an open spline (kCurveSamples samples a segment, the last one ending on the last
// node). Its end tangents are the chords to the next node, as there; but a curve that
// starts (or ends) where a road is already laid leaves (or joins) that road in its own
// direction, so that the two run on without a corner.
#include <optional>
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

/// The centre line through `nodes` (world positions, at least two; fewer give none). A
/// Curve leaves its first node along `leave` and reaches its last one along `arrive` (unit
/// directions) when they are given.
[[nodiscard]] CentreLine centreLine(RoadKind kind, const std::vector<eng::Vec3>& nodes,
                                    std::optional<eng::Vec3> leave = std::nullopt,
                                    std::optional<eng::Vec3> arrive = std::nullopt);
/// Length of a polyline, metres.
[[nodiscard]] float lineLength(const std::vector<eng::Vec3>& points);

} // namespace game::roads
