#pragma once
// Samples a Catmull-Rom spline through a list of scene objects once per frame and keeps the
// sample positions and tangents for other parts to read. Sample k = i * CurveResolution + j
// is sample j of segment i; the last sample lies on the last point (on the first again for
// a closed loop).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game::roads {

class CurveImplementation : public eng::Behaviour {
public:
    /// Control points, in order; their world positions are read every frame.
    std::vector<eng::ObjectRef> Points;
    /// Samples per segment; at least 2.
    int CurveResolution = 10;
    std::vector<eng::Vec3> CurveCoordinates;
    std::vector<eng::Vec3> Tangents;
    /// Join the last point back to the first.
    bool ClosedLoop = false;

    void update() override;
    void onDebugDraw(eng::DebugDraw& draw) override;

    /// Fills `coords` and `tangents` with the spline's samples through `points`. False (and
    /// both left empty) when the curve cannot be sampled: a resolution under 2, or an open
    /// curve without points.
    static bool Sample(const std::vector<eng::Vec3>& points, int resolution, bool closed,
                       std::vector<eng::Vec3>& coords, std::vector<eng::Vec3>& tangents);

private:
    bool reported_ = false; // the unusable set-up was logged (once until it is fixed)
};

} // namespace game::roads
