/*
 * Fills the vertex and index arrays of simple solids and flat shapes. A builder starts an empty
 * Mesh, wraps it in a FaceWriter, works out corner positions and passes them on face by face, each
 * with a rough outward direction. The writer uses that direction to settle winding and normal, so
 * corners may be listed in whichever order is handy. wheel goes another way: it turns a finished
 * cylinder into a new mesh.
 */
#include "engine/components/Shapes.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

// Every face gets its own vertices and one normal (flat shading). A triangle (a, b, c) is
// front-facing when (b - a) x (c - a) points out of the shape; the faces below are built
// from an outward direction and put in that order whatever order the corners came in.

namespace eng::shapes {

namespace {

constexpr float kTau = 6.28318530718f;

// Appends faces to a mesh it refers to but does not own, so the mesh must outlive it. Indices
// start from the current vertex count, which keeps faces written earlier intact.
class FaceWriter {
public:
    FaceWriter(Mesh& mesh, Vec4 color) : mesh_(mesh), color_(color) {}

    /// One flat triangle facing `outward`.
    void tri(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec2 ua = {}, Vec2 ub = {}, Vec2 uc = {}) {
        Vec3 n = glm::cross(b - a, c - a);
        // A negative dot means the corners wind the wrong way. Swapping two reverses the order;
        // their uvs move with them and n flips to match.
        if (glm::dot(n, outward) < 0.0f) {
            std::swap(b, c);
            std::swap(ub, uc);
            n = -n;
        }
        const float len = glm::length(n);
        // A triangle without area has a zero cross product, and dividing by its length would give
        // NaN. The outward direction stands in, so it must not be zero then.
        n = len > 0.0f ? n / len : glm::normalize(outward);
        const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
        push(a, n, ua);
        push(b, n, ub);
        push(c, n, uc);
        mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
    }

    /// One flat quad a-b-c-d (corners in order around it) facing `outward`.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Vec2 ua = {0, 0}, Vec2 ub = {1, 0}, Vec2 uc = {1, 1},
              Vec2 ud = {0, 1}) {
        // The cross product of the diagonals is perpendicular to a flat quad: for a unit square in
        // x-y, (1, 1, 0) x (-1, 1, 0) = (0, 0, 2).
        Vec3 n = glm::cross(c - a, d - b);
        if (glm::dot(n, outward) < 0.0f) {
            // Exchanging b and d walks the same outline backwards, so the split along a-c below
            // still holds.
            std::swap(b, d);
            std::swap(ub, ud);
            n = -n;
        }
        const float len = glm::length(n);
        n = len > 0.0f ? n / len : glm::normalize(outward);
        const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
        push(a, n, ua);
        push(b, n, ub);
        push(c, n, uc);
        push(d, n, ud);
        mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

private:
    // The four arrays grow together, because one index addresses the same vertex in all of them.
    void push(Vec3 p, Vec3 n, Vec2 uv) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(n);
        mesh_.uvs.push_back(uv);
        mesh_.colors.push_back(color_);
    }

    Mesh& mesh_;
    Vec4 color_;
};

Vec3 onCircleY(float radius, float angle, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// Floor for segment counts: two sides would collapse a solid to a flat sliver, and zero or fewer
// would leave its mesh empty.
int atLeast(int v, int lo) { return v < lo ? lo : v; }

} // namespace

Mesh box(Vec3 size, Vec4 color) {
    Mesh m;
    FaceWriter w(m, color);
    const Vec3 h = size * 0.5f;
    // Corners 0 to 3 go round the -z face; corner i + 4 is corner i moved to +z.
    const Vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    w.quad(c[0], c[1], c[2], c[3], {0, 0, -1}); // back
    w.quad(c[5], c[4], c[7], c[6], {0, 0, 1});  // front
    w.quad(c[4], c[0], c[3], c[7], {-1, 0, 0}); // left
    w.quad(c[1], c[5], c[6], c[2], {1, 0, 0});  // right
    w.quad(c[3], c[2], c[6], c[7], {0, 1, 0});  // top
    w.quad(c[4], c[5], c[1], c[0], {0, -1, 0}); // bottom
    return m;
}

Mesh cylinder(float radius, float height, int sides, Vec4 color) {
    sides = atLeast(sides, 3);
    Mesh m;
    FaceWriter w(m, color);
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        // Direction at the middle of the side: with 4 sides, side 0 spans 0 to 90 degrees and
        // faces 45.
        const Vec3 out = onCircleY(1.0f, (a0 + a1) * 0.5f, 0.0f);
        const float u0 = static_cast<float>(i) / static_cast<float>(sides);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        w.quad(onCircleY(radius, a0, y0), onCircleY(radius, a1, y0), onCircleY(radius, a1, y1),
               onCircleY(radius, a0, y1), out, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1});
        w.tri({0, y1, 0}, onCircleY(radius, a0, y1), onCircleY(radius, a1, y1), {0, 1, 0});
        w.tri({0, y0, 0}, onCircleY(radius, a1, y0), onCircleY(radius, a0, y0), {0, -1, 0});
    }
    return m;
}

Mesh wheel(float radius, float width, int sides, Vec4 color) {
    const Mesh upright = cylinder(radius, width, sides, color);
    Mesh m;
    // A turn of -90 degrees about z takes +y to +x. The cylinder already carries vertex colours,
    // so append has no need of its tint.
    m.append(upright, glm::rotate(Mat4(1.0f), -kTau / 4.0f, Vec3(0, 0, 1)));
    return m;
}

Mesh cone(float radius, float height, int sides, Vec4 color) {
    sides = atLeast(sides, 3);
    Mesh m;
    FaceWriter w(m, color);
    const Vec3 tip(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 p0 = onCircleY(radius, a0, 0.0f), p1 = onCircleY(radius, a1, 0.0f);
        const Vec3 mid = onCircleY(1.0f, (a0 + a1) * 0.5f, 0.0f);
        // The outward direction (height, radius) is perpendicular to the slope (-radius, height):
        // for radius 1 and height 2, (2, 1) . (-1, 2) = 0.
        w.tri(p0, p1, tip, mid * height + Vec3(0, radius, 0), {0, 0}, {1, 0}, {0.5f, 1});
        w.tri({0, 0, 0}, p1, p0, {0, -1, 0});
    }
    return m;
}

Mesh sphere(float radius, int rings, int sectors, Vec4 color) {
    // With a single ring, faces would run straight from pole to pole and have no area.
    rings = atLeast(rings, 2);
    sectors = atLeast(sectors, 3);
    Mesh m;
    FaceWriter w(m, color);
    auto at = [&](int ring, int sector) {
        const float polar = kTau * 0.5f * static_cast<float>(ring) / static_cast<float>(rings);
        const float az = kTau * static_cast<float>(sector) / static_cast<float>(sectors);
        return Vec3(radius * std::sin(polar) * std::cos(az), radius * std::cos(polar),
                    radius * std::sin(polar) * std::sin(az));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const Vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // The sphere is centred on the origin, so the sum of the corners points outwards.
            const Vec3 out = a + b + c + d;
            // One uv for the whole facet, so a texture gives each facet a single sample point.
            const Vec2 uv(static_cast<float>(s) / static_cast<float>(sectors),
                          1.0f - static_cast<float>(r) / static_cast<float>(rings));
            // At the poles two corners meet (a and b at the top, c and d at the bottom), so a
            // triangle replaces the quad.
            if (r == 0) w.tri(a, c, d, out, uv, uv, uv);
            else if (r == rings - 1) w.tri(a, b, c, out, uv, uv, uv);
            else w.quad(a, b, c, d, out, uv, uv, uv, uv);
        }
    }
    return m;
}

Mesh quad(Vec2 size, Vec4 color, Vec2 uvScale) {
    Mesh m;
    FaceWriter w(m, color);
    // The y component of size runs along z: size (10, 20) puts corners at x = -5 and 5, z = -10
    // and 10.
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    w.quad({-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, {0, 1, 0}, {0, 0}, {uvScale.x, 0}, uvScale,
           {0, uvScale.y});
    return m;
}

Mesh ring(float innerRadius, float outerRadius, int sides, Vec4 color) {
    sides = atLeast(sides, 3);
    Mesh m;
    FaceWriter w(m, color);
    auto at = [](float r, float a) { return Vec3(r * std::cos(a), r * std::sin(a), 0.0f); };
    // Maps the outer circle's bounding square to 0..1: with outer radius 2, x = -2 gives u = 0 and
    // x = 2 gives u = 1.
    auto uvOf = [outerRadius](Vec3 p) { return Vec2(p.x, p.y) / (2.0f * outerRadius) + Vec2(0.5f); };
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 p[4] = {at(innerRadius, a0), at(outerRadius, a0), at(outerRadius, a1), at(innerRadius, a1)};
        // With no hole, p[0] and p[3] meet at the centre and one triangle covers the sector.
        if (innerRadius <= 0.0f) w.tri(p[0], p[1], p[2], {0, 0, -1}, uvOf(p[0]), uvOf(p[1]), uvOf(p[2]));
        else w.quad(p[0], p[1], p[2], p[3], {0, 0, -1}, uvOf(p[0]), uvOf(p[1]), uvOf(p[2]), uvOf(p[3]));
    }
    return m;
}

} // namespace eng::shapes
