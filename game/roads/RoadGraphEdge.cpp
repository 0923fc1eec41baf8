/*
 * Compares edges as unordered pairs of nodes: A to B equals B to A, whatever their waypoints, type
 * or mesh.
 */
#include "game/roads/RoadGraphEdge.h"

namespace game::roads {

bool RoadGraphEdge::Equals(const RoadGraphEdge& point1, const RoadGraphEdge& point2) {
    return (point1.StartPoint == point2.StartPoint && point1.EndPoint == point2.EndPoint) ||
           (point1.StartPoint == point2.EndPoint && point1.EndPoint == point2.StartPoint);
}

} // namespace game::roads
