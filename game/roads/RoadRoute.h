#pragma once
// The way a rider takes through the laid roads: from the network's first node, along one
// road to its far end, then on along the road laid next if it goes on from there (else the
// road there not yet ridden that turns least), and so on until a node offers no road not
// yet ridden (the end of the road). The route is one
// centre line measured in metres from the start; a rider on it is placed by its distance
// along it and its offset to the right of it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/roads/RoadPaver.h"

namespace game::roads {

class RoadRoute {
public:
    RoadRoute() = default;
    /// The route through `roads` from `first` (or from the first road's first node when no
    /// road meets `first`).
    RoadRoute(const std::vector<LaidRoad>& roads, const eng::GameObject* first);

    [[nodiscard]] bool empty() const { return points_.size() < 2; }
    /// Metres from the start to the end of the road.
    [[nodiscard]] float length() const { return along_.empty() ? 0.0f : along_.back(); }
    /// Roads on the route, in the order ridden.
    [[nodiscard]] int roadCount() const { return roads_; }
    [[nodiscard]] const std::vector<eng::Vec3>& points() const { return points_; }

    /// The centre line's point `s` metres from the start (clamped to the route).
    [[nodiscard]] eng::Vec3 pointAt(float s) const;
    /// The way ahead at `s`, level and of length 1, smoothed over a few metres so that a
    /// corner between two straight roads turns a rider over a short arc, not in one step.
    [[nodiscard]] eng::Vec3 forwardAt(float s) const;
    /// Level, to the right of the way ahead at `s`.
    [[nodiscard]] eng::Vec3 rightAt(float s) const;
    /// Turn rate at `s`, radians per metre, positive turning right (clockwise from above).
    [[nodiscard]] float turnAt(float s) const;
    /// Where a rider `s` metres along, `offset` metres right of the centre and `height`
    /// above the asphalt is in the world.
    [[nodiscard]] eng::Vec3 place(float s, float offset, float height) const;

private:
    std::vector<eng::Vec3> points_;
    std::vector<float> along_; ///< metres from the start to each point
    int roads_ = 0;
};

/// True when `p` (seen from above) lies on the asphalt of `roads`: within half of `width`
/// of a centre line, or within `junctionRadius` of one of `junctions`.
[[nodiscard]] bool onPavement(eng::Vec3 p, const std::vector<LaidRoad>& roads, float width,
                              const std::vector<eng::Vec3>& junctions, float junctionRadius);

} // namespace game::roads
