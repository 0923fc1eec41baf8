/*
 * Builds flat-shaded meshes out of 2D outlines, rings and bars. Outlines come from the caller or
 * from the arc, star and clipping helpers; the profile functions pass them to one extruder, which
 * cuts the caps into triangles and adds a wall per edge. Extruded and ring faces end in a single
 * triangle writer that takes an outward hint and corrects the winding, so callers need not order
 * corners by hand. Outlines may run either way round but must not cross themselves. Nothing is
 * shared between calls: each mesh is returned by value.
 */
#include "game/models/ModelKit.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Math.h"

namespace game::models::kit {

namespace {

constexpr float kTau = 6.28318530718f;

/// Appends a flat polygon (convex or already a triangle) facing `outward`, fixing winding.
void flatTri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec4 color) {
    Vec3 n = glm::cross(b - a, c - a);
    // Swapping two corners reverses the winding, and the normal is negated to match. The hint only
    // has to lie on the correct side of the face; its length does not matter.
    if (glm::dot(n, outward) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    const float len = glm::length(n);
    if (len <= 0.0f) return; // degenerate sliver: nothing to see
    n /= len;
    // Taken before the pushes, so it is the index of this triangle's first vertex. Corners are not
    // shared with neighbours, because each face needs its own normal to look flat.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (const Vec3& p : {a, b, c}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.push_back(Vec2(0.0f));
        m.colors.push_back(color);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// Corners go around the perimeter, and the quad is split along a-c. If two corners coincide, the
// half that collapses is dropped and the other still drawn.
void flatQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Vec4 color) {
    flatTri(m, a, b, c, outward, color);
    flatTri(m, a, c, d, outward, color);
}

// Shoelace sum, positive for a counter-clockwise outline. The modulo closes the loop, so the first
// point must not be repeated at the end.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Twice the signed area of triangle abc: positive when c lies left of the line from a to b.
float cross2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a counter-clockwise triangle. Points on an edge count as inside, so an ear touched by
// another vertex is refused.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross2(a, b, p) >= 0.0f && cross2(b, c, p) >= 0.0f && cross2(c, a, p) >= 0.0f;
}

/// Ear clipping of a simple polygon; returns index triples into `p`.
std::vector<int> triangulate(std::vector<Vec2> p) {
    // Holds the corners still to be cut. Reversing this list rather than the points keeps the
    // resulting triples valid for the caller's own order.
    std::vector<int> idx(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
    if (signedArea(p) < 0.0f) std::reverse(idx.begin(), idx.end()); // work counter-clockwise
    std::vector<int> out;
    int guard = 0;
    // Each pass removes one corner, so an outline of n points gives n - 2 triangles: the barrier's
    // eight points give five ears plus the last triangle. The guard bounds the loop.
    while (idx.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const Vec2 a = p[static_cast<std::size_t>(ia)], b = p[static_cast<std::size_t>(ib)],
                       c = p[static_cast<std::size_t>(ic)];
            // Zero is skipped as well, since three points in a line would make an ear without
            // area.
            if (cross2(a, b, c) <= 0.0f) continue; // reflex corner
            bool empty = true;
            for (int j : idx)
                if (j != ia && j != ib && j != ic && inTriangle(p[static_cast<std::size_t>(j)], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            // Erasing shifts the later positions, so the scan stops here and starts again from the
            // first corner.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not simple: keep what we have
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

/// Extrudes a 2D profile: `lift` maps a profile point and a depth offset to 3D; `axis` is
/// the extrusion direction.
template <class Lift>
Mesh extrude(const std::vector<Vec2>& profile, float depth, Vec3 axis, Lift lift, Vec4 color) {
    Mesh m;
    // Fewer than three points enclose nothing, so the result is an empty mesh.
    if (profile.size() < 3) return m;
    // Half the depth goes to each side, which centres the solid on the profile's plane.
    const float h = depth * 0.5f;
    const std::vector<int> tris = triangulate(profile);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vec2 a = profile[static_cast<std::size_t>(tris[t])], b = profile[static_cast<std::size_t>(tris[t + 1])],
                   c = profile[static_cast<std::size_t>(tris[t + 2])];
        // Both caps use the same triangles; the opposite hints turn the windings apart.
        flatTri(m, lift(a, h), lift(b, h), lift(c, h), axis, color);
        flatTri(m, lift(a, -h), lift(b, -h), lift(c, -h), -axis, color);
    }
    const bool ccw = signedArea(profile) > 0.0f;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 a = profile[i], b = profile[(i + 1) % profile.size()];
        const Vec2 e = b - a;
        // The outside is to the right of an edge on a counter-clockwise outline and to the left on
        // a clockwise one. For a bottom edge running (0,0) to (1,0) counter-clockwise, this gives
        // (0,-1), pointing down.
        const Vec2 out2 = ccw ? Vec2(e.y, -e.x) : Vec2(-e.y, e.x);
        // Lifting two points and subtracting turns the 2D direction into a 3D one, whichever axes
        // the lift uses.
        const Vec3 out = lift(a + out2, 0.0f) - lift(a, 0.0f);
        flatQuad(m, lift(a, -h), lift(b, -h), lift(b, h), lift(a, h), out, color);
    }
    return m;
}

} // namespace

// Applied to a point from right to left: scale along the mesh's own axes, then rotate, then move.
// Another order would skew turned parts or swing them around the origin.
Mat4 at(Vec3 pos, Vec3 eulerDeg, Vec3 scale) {
    return glm::translate(Mat4(1.0f), pos) * glm::mat4_cast(eng::eulerDegrees(eulerDeg)) *
           glm::scale(Mat4(1.0f), scale);
}

// Profile x becomes world z and y stays up, while the width runs along x. The barrier's outline
// from -0.5 to 0.5 is thus its thickness along the road.
Mesh sideProfile(const std::vector<Vec2>& profile, float width, Vec4 color) {
    return extrude(
        profile, width, Vec3(1, 0, 0), [](Vec2 p, float x) { return Vec3(x, p.y, p.x); }, color);
}

namespace {
template <class Keep>
Mesh keepFaces(Mesh m, Keep keep) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        // The normal comes from the winding, not from the stored normals, so the input triangles
        // must already be wound outward.
        const Vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        if (len <= 0.0f || !keep(n / len)) continue;
        kept.insert(kept.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});
    }
    // Only the index list shrinks. Vertices of dropped faces stay in their arrays, which keeps the
    // remaining indices valid without renumbering.
    m.indices = std::move(kept);
    return m;
}
} // namespace

// The cosine limit of 0.99 keeps faces within about 8 degrees of the direction, which must not be
// zero since it is normalised.
Mesh facing(Mesh m, Vec3 direction) {
    const Vec3 d = glm::normalize(direction);
    return keepFaces(std::move(m), [d](Vec3 n) { return glm::dot(n, d) > 0.99f; });
}

Mesh frontProfile(const std::vector<Vec2>& profile, float depth, Vec4 color) {
    return extrude(
        profile, depth, Vec3(0, 0, 1), [](Vec2 p, float z) { return Vec3(p.x, p.y, z); }, color);
}

Mesh thickRing(float innerRadius, float outerRadius, float depth, int sides, Vec4 color, bool innerWall) {
    Mesh m;
    const float h = depth * 0.5f;
    auto at2 = [](float r, float a, float z) { return Vec3(r * std::cos(a), r * std::sin(a), z); };
    for (int i = 0; i < sides; ++i) {
        // Angles are computed from the index instead of being added up, so neighbouring segments
        // get the same edge and no cracks open.
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        // The direction through the middle of the segment serves as the outward hint for the outer
        // wall and, negated, for the inner one.
        const Vec3 mid(std::cos((a0 + a1) * 0.5f), std::sin((a0 + a1) * 0.5f), 0.0f);
        flatQuad(m, at2(innerRadius, a0, -h), at2(outerRadius, a0, -h), at2(outerRadius, a1, -h),
                 at2(innerRadius, a1, -h), {0, 0, -1}, color);
        flatQuad(m, at2(innerRadius, a0, h), at2(outerRadius, a0, h), at2(outerRadius, a1, h), at2(innerRadius, a1, h),
                 {0, 0, 1}, color);
        flatQuad(m, at2(outerRadius, a0, -h), at2(outerRadius, a1, -h), at2(outerRadius, a1, h),
                 at2(outerRadius, a0, h), mid, color);
        // With an inner radius of 0 the ring becomes a solid disc: there is no inner wall, and the
        // collapsed half of each face quad is dropped.
        if (innerRadius > 0.0f && innerWall)
            flatQuad(m, at2(innerRadius, a0, -h), at2(innerRadius, a1, -h), at2(innerRadius, a1, h),
                     at2(innerRadius, a0, h), -mid, color);
    }
    return m;
}

Mesh tyre(float innerRadius, float outerRadius, float width, int sides, Vec4 color) {
    Mesh m;
    // A quarter turn about y moves the ring's axis from z to x, so the width lies along x like an
    // axle.
    m.append(thickRing(innerRadius, outerRadius, width, sides, color), at({}, {0, 90, 0}));
    return m;
}

Mesh strut(Vec3 from, Vec3 to, float thickness, Vec4 color) {
    const Vec3 d = to - from;
    const float len = glm::length(d);
    Mesh m;
    // Ends that coincide give no direction, and dividing by the length would spread invalid
    // numbers, so the mesh stays empty.
    if (len <= 0.0f) return m;
    const Vec3 dir = d / len;
    // Rotate +y onto the strut's direction.
    const eng::Quat q = glm::rotation(Vec3(0, 1, 0), dir);
    // The box is centred on its origin, so it goes to the midpoint and reaches half its length to
    // either end. The shortest rotation sets the direction; the roll about the strut's own axis
    // cannot be chosen.
    const Mat4 place = glm::translate(Mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(q);
    m.append(eng::shapes::box({thickness, len, thickness}, color), place);
    return m;
}

// Cuts first at the lower limit, then at the upper, keeping the points in order. An outline wholly
// outside comes back empty, so callers should check the size.
std::vector<Vec2> clipX(const std::vector<Vec2>& polygon, float lo, float hi) {
    auto clip = [](const std::vector<Vec2>& in, float edge, bool keepAbove) {
        std::vector<Vec2> out;
        auto inside = [&](Vec2 p) { return keepAbove ? p.x >= edge : p.x <= edge; };
        for (std::size_t i = 0; i < in.size(); ++i) {
            const Vec2 a = in[i], b = in[(i + 1) % in.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) {
                // The ends lie on different sides of the limit, so their x values differ and the
                // division is valid. From (-2.15, -0.5) to (-1.15, 0.5), a limit of -1.6 gives t =
                // 0.55 and the point (-1.6, 0.05).
                const float t = (edge - a.x) / (b.x - a.x);
                out.push_back(a + (b - a) * t);
            }
        }
        return out;
    };
    return clip(clip(polygon, lo, true), hi, false);
}

// Produces 2 * (steps + 1) points; steps must be at least 1, because it divides the angle.
std::vector<Vec2> arcBand(Vec2 centre, float innerRadius, float outerRadius, float fromDeg, float toDeg, int steps) {
    std::vector<Vec2> p;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps));
        p.push_back(centre + outerRadius * Vec2(std::cos(a), std::sin(a)));
    }
    // The inner arc runs backwards so that the two arcs join into one loop; in the same direction,
    // the connecting edges would cross.
    for (int i = steps; i >= 0; --i) {
        const float a = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps));
        p.push_back(centre + innerRadius * Vec2(std::cos(a), std::sin(a)));
    }
    return p;
}

std::vector<Vec2> star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> p;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn puts the first outer point straight up. Five points give ten corners 36
        // degrees apart, alternating between the outer and the inner radius.
        const float a = kTau * 0.25f + kTau * static_cast<float>(i) / static_cast<float>(points * 2);
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        p.push_back(r * Vec2(std::cos(a), std::sin(a)));
    }
    return p;
}

} // namespace game::models::kit
