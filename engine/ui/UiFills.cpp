#include "engine/ui/UiFills.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace eng {

namespace {

/// Corners in the order ImGui's rectangle path visits them, with each one's flag and the
/// arc it sweeps (in twelfths of a turn).
struct Corner {
    ImDrawFlags flag;
    int from, to;
};
constexpr std::array<Corner, 4> kCorners{{{ImDrawFlags_RoundCornersTopLeft, 6, 9},
                                          {ImDrawFlags_RoundCornersTopRight, 9, 12},
                                          {ImDrawFlags_RoundCornersBottomRight, 0, 3},
                                          {ImDrawFlags_RoundCornersBottomLeft, 3, 6}}};

/// The rounding ImGui's rectangle path uses: no more than fits the box.
float fittedRounding(ImVec2 a, ImVec2 b, float rounding, ImDrawFlags flags) {
    auto all = [flags](ImDrawFlags f) { return (flags & f) == f; };
    const bool wholeSide = all(ImDrawFlags_RoundCornersTop) || all(ImDrawFlags_RoundCornersBottom);
    const bool wholeEnd = all(ImDrawFlags_RoundCornersLeft) || all(ImDrawFlags_RoundCornersRight);
    rounding = std::min(rounding, std::fabs(b.x - a.x) * (wholeSide ? 0.5f : 1.0f) - 1.0f);
    return std::min(rounding, std::fabs(b.y - a.y) * (wholeEnd ? 0.5f : 1.0f) - 1.0f);
}

/// How many points each corner adds to the path: its arc's, or one for a square corner.
std::array<int, 4> cornerPoints(ImDrawList& l, float rounding, ImDrawFlags flags) {
    std::array<int, 4> points{};
    for (std::size_t c = 0; c < kCorners.size(); ++c) {
        l.PathClear();
        l.PathArcToFast(ImVec2(0.0f, 0.0f), (flags & kCorners[c].flag) ? rounding : 0.0f, kCorners[c].from,
                        kCorners[c].to);
        points[c] = l._Path.Size;
    }
    l.PathClear();
    return points;
}

/// The inside of the path's polygon (points 0..n-1, corner by corner as `points` counts
/// them): the rectangle between the four corners' side ends, the bands above and below
/// it, then each corner's own fan. Exactly n - 2 triangles, as any triangulation of a
/// convex polygon has.
void insideTriangles(const std::array<int, 4>& points, std::vector<int>& out) {
    std::array<int, 4> first{}, last{};
    int next = 0;
    for (std::size_t c = 0; c < 4; ++c) {
        first[c] = next;
        next += points[c];
        last[c] = next - 1;
    }
    auto quad = [&out](int p, int q, int r, int s) {
        for (const std::array<int, 3>& t : {std::array<int, 3>{p, q, r}, std::array<int, 3>{p, r, s}})
            if (t[0] != t[1] && t[1] != t[2] && t[0] != t[2]) out.insert(out.end(), t.begin(), t.end());
    };
    out.clear();
    quad(first[0], last[1], first[2], last[3]); // left edge top, right edge top, right bottom, left bottom
    quad(first[0], last[0], first[1], last[1]);
    quad(first[2], last[2], first[3], last[3]);
    for (std::size_t c = 0; c < 4; ++c)
        for (int i = first[c] + 1; i < last[c]; ++i) out.insert(out.end(), {first[c], i, i + 1});
}

} // namespace

void addRoundedRectFilled(ImDrawList& l, ImVec2 a, ImVec2 b, ImU32 color, float rounding, ImDrawFlags flags) {
    ImDrawFlags corners = flags & ImDrawFlags_RoundCornersMask_;
    if (corners == 0) corners = ImDrawFlags_RoundCornersAll;
    const float fitted = fittedRounding(a, b, rounding, corners);
    const bool fringed = (l.Flags & ImDrawListFlags_AntiAliasedFill) != 0;
    const bool oldCornerBits = flags > 0 && flags <= 0x0F; // ImGui reads these as corners of old
    if (!fringed || oldCornerBits || fitted <= 0.0f || (color & IM_COL32_A_MASK) == 0 ||
        corners == ImDrawFlags_RoundCornersNone) {
        l.AddRectFilled(a, b, color, rounding, flags);
        return;
    }
    const std::array<int, 4> points = cornerPoints(l, fitted, corners);
    const int n = points[0] + points[1] + points[2] + points[3];
    const int firstVertex = l.VtxBuffer.Size, firstIndex = l.IdxBuffer.Size;
    l.AddRectFilled(a, b, color, rounding, flags);
    // ImGui's fill: n inner and n outer vertices, the inside fanned from the first inner
    // one (the first (n - 2) * 3 indices), then the soft edge. Anything else is left as is.
    const int fillIndices = (n - 2) * 3;
    if (l.VtxBuffer.Size - firstVertex != 2 * n || l.IdxBuffer.Size - firstIndex != fillIndices + 6 * n) return;
    static thread_local std::vector<int> inside;
    insideTriangles(points, inside);
    if (static_cast<int>(inside.size()) != fillIndices) return;
    ImDrawIdx* fill = l.IdxBuffer.Data + firstIndex;
    const ImDrawIdx inner0 = fill[0];
    for (int k = 0; k < fillIndices; ++k) fill[k] = static_cast<ImDrawIdx>(inner0 + 2 * inside[k]);
}

} // namespace eng
