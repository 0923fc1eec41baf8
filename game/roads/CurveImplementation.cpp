/*
 * Turns the positions of the listed objects into spline samples, rebuilt from scratch on each
 * update. Sample splits the point list into segments, segmentAt derives the end tangents of each
 * from its neighbours, and CatmullRom evaluates them. The debug drawing reads the stored result,
 * so coordinates and tangents must stay the same length.
 */
#include "game/roads/CurveImplementation.h"

#include <string>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "game/roads/CatmullRom.h"

namespace game::roads {

using eng::Vec3;

namespace {

/// One Hermite segment of the spline: its ends and end tangents.
struct Segment {
    Vec3 start, end, m0, m1;
};

// Inner tangents are half the vector between the two neighbours of a point, so adjoining segments
// share one tangent and the curve has no kink. An open end has no outer neighbour and uses the
// chord instead.
Segment segmentAt(const std::vector<Vec3>& p, int i, bool closed) {
    const int n = static_cast<int>(p.size());
    const bool closing = closed && i == n - 1;
    Segment s;
    s.start = p[i];
    s.end = closing ? p[0] : p[i + 1];
    if (i > 0) s.m0 = 0.5f * (s.end - p[i - 1]);
    else if (closed) s.m0 = 0.5f * (s.end - p[n - 1]);
    else s.m0 = s.end - s.start;
    // The modulo wraps past the end: with four points, segment 3 looks at index 5 % 4 = 1.
    if (closed) s.m1 = 0.5f * (p[(i + 2) % n] - s.start);
    else if (i < n - 2) s.m1 = 0.5f * (p[i + 2] - s.start);
    else s.m1 = s.end - s.start;
    return s;
}

} // namespace

bool CurveImplementation::Sample(const std::vector<Vec3>& points, int resolution, bool closed,
                                 std::vector<Vec3>& coords, std::vector<Vec3>& tangents) {
    coords.clear();
    tangents.clear();
    const int n = static_cast<int>(points.size());
    // A resolution of 1 would divide by zero in the last segment, and an open curve without points
    // would have -1 segments.
    if (resolution < 2 || (!closed && n < 1)) return false;
    const int segments = closed ? n : n - 1;
    coords.resize(static_cast<std::size_t>(resolution) * static_cast<std::size_t>(segments));
    tangents.resize(coords.size());
    for (int i = 0; i < segments; ++i) {
        const Segment s = segmentAt(points, i, closed);
        // Other segments stop one step short because the next one starts there. The last must
        // reach t = 1 itself: at resolution 10 its step is 1/9 instead of 1/10.
        const int steps = i == segments - 1 ? resolution - 1 : resolution;
        const float step = 1.0f / static_cast<float>(steps);
        for (int j = 0; j < resolution; ++j) {
            const auto k = static_cast<std::size_t>(i * resolution + j);
            coords[k] = CatmullRom::Interpolate(s.start, s.end, s.m0, s.m1, static_cast<float>(j) * step, tangents[k]);
        }
    }
    return true;
}

void CurveImplementation::update() {
    std::vector<Vec3> positions;
    positions.reserve(Points.size());
    for (const eng::ObjectRef& p : Points) {
        if (!p) { // a point object is gone: nothing to sample this frame
            CurveCoordinates.clear();
            Tangents.clear();
            return;
        }
        positions.push_back(p->transform().position());
    }
    const bool ok = Sample(positions, CurveResolution, ClosedLoop, CurveCoordinates, Tangents);
    if (!ok && !reported_)
        log().write("CurveImplementation on " + object().name() +
                    ": needs a resolution of at least 2 and, open, a point (has " + std::to_string(Points.size()) +
                    " points, resolution " + std::to_string(CurveResolution) + "); no curve sampled");
    // Success rearms the message, so a set-up that breaks again is logged again.
    reported_ = !ok;
}

void CurveImplementation::onDebugDraw(eng::DebugDraw& draw) {
    const Vec3 up(0.0f, 1.0f, 0.0f);
    for (std::size_t k = 0; k < CurveCoordinates.size(); ++k) {
        const Vec3 p = CurveCoordinates[k];
        const Vec3 side = eng::normalizedOrZero(glm::cross(Tangents[k], up));
        draw.line(p + side, p - side, eng::debug_colors::kRed);
        if (k + 1 < CurveCoordinates.size()) draw.line(p, CurveCoordinates[k + 1], eng::Vec4(1.0f));
        draw.wireCube(p, Vec3(0.1f), eng::debug_colors::kGreen);
    }
}

} // namespace game::roads
