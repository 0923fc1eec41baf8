#pragma once
// One road segment of the road graph: the two node objects it joins.
#include <vector>

#include "engine/components/Mesh.h"
#include "engine/core/GameObject.h"

namespace game::roads {

class RoadGraphEdge {
public:
    /// Which way traffic may use the segment.
    enum class Direction { TwoWay = 0, StartToEnd = 1, EndToStart = 2 };

    RoadGraphEdge(eng::ObjectRef start, eng::ObjectRef end) : StartPoint(start), EndPoint(end) {}

    /// True when both edges join the same two nodes, in either order.
    static bool Equals(const RoadGraphEdge& point1, const RoadGraphEdge& point2);
    [[nodiscard]] bool Equals(const RoadGraphEdge& roadSegment) const { return Equals(*this, roadSegment); }

    eng::ObjectRef StartPoint;
    eng::ObjectRef EndPoint;
    std::vector<eng::Vec3> Waypoints;
    int RoadType = 0;
    eng::MeshPtr SegmentMesh;
};

} // namespace game::roads
