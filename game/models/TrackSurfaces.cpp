#include "game/models/TrackSurfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game::models {

namespace {

using eng::Mesh;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

constexpr float kTau = 6.28318530718f;
constexpr float kRoadHalfWidth = 12.0f;
constexpr float kRoadLength = 50.0f;

const Vec4 kAsphalt{0.325f, 0.335f, 0.355f, 1.0f};
const Vec4 kPaint{0.95f, 0.95f, 0.92f, 1.0f};
const Vec4 kSand{0.874f, 0.752f, 0.517f, 1.0f};
const Vec4 kNightGround{0.13f, 0.14f, 0.17f, 1.0f};
const Vec4 kNightLine{1.0f, 1.0f, 1.0f, 1.0f};

/// Repeatable noise in 0..1 for a point given in centimetres.
float hash(float x, float z) {
    const auto xi = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(x * 100.0f)));
    const auto zi = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(z * 100.0f)));
    std::uint32_t h = xi * 374761393u + zi * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// `z` folded into 0..period, so that both ends of a tile get the same pattern.
float wrap(float z, float period) {
    const float w = std::fmod(z, period);
    return w < 0.0f ? w + period : w;
}

Vec4 tone(Vec4 c, float f) { return Vec4(Vec3(c) * f, c.a); }

void pushVertex(Mesh& m, Vec3 p, Vec4 color, float uvScale) {
    m.positions.push_back(p);
    m.normals.push_back(Vec3(0.0f, 1.0f, 0.0f));
    m.uvs.push_back(Vec2(p.x, p.z) * uvScale);
    m.colors.push_back(color);
}

/// Indices of the two up-facing triangles of the cell with corners a (x0, z0), b (x0, z1),
/// c (x1, z1), d (x1, z0), for x0 < x1 and z0 < z1: (b - a) x (c - a) points up.
void pushCell(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

/// A grid of cells over `xs` x `zs` (both rising) at y = 0 whose vertices are shared, so
/// the colour, a function of the place, runs on smoothly from cell to cell.
void smoothGrid(Mesh& m, const std::vector<float>& xs, const std::vector<float>& zs,
                const std::function<Vec4(float, float)>& colorAt, float uvScale) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (float z : zs)
        for (float x : xs) pushVertex(m, Vec3(x, 0.0f, z), colorAt(x, z), uvScale);
    const auto nx = static_cast<std::uint32_t>(xs.size());
    for (std::uint32_t j = 0; j + 1 < zs.size(); ++j)
        for (std::uint32_t i = 0; i + 1 < nx; ++i) {
            const std::uint32_t a = base + j * nx + i;
            pushCell(m, a, a + nx, a + nx + 1, a + 1);
        }
}

/// One cell with its own four vertices (sharp colour edges), corner colours given.
void flatCell(Mesh& m, float x0, float x1, float z0, float z1, Vec4 c00, Vec4 c01, Vec4 c11, Vec4 c10, float uvScale) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    pushVertex(m, Vec3(x0, 0.0f, z0), c00, uvScale);
    pushVertex(m, Vec3(x0, 0.0f, z1), c01, uvScale);
    pushVertex(m, Vec3(x1, 0.0f, z1), c11, uvScale);
    pushVertex(m, Vec3(x1, 0.0f, z0), c10, uvScale);
    pushCell(m, base, base + 1, base + 2, base + 3);
}

/// Both sides' x breakpoints from `inner` to `outer`, cells widening away from the track.
std::vector<float> widening(float inner, float outer, float firstStep, float growth) {
    std::vector<float> xs{inner};
    for (float step = firstStep; xs.back() + step * 0.5f < outer; step *= growth) xs.push_back(xs.back() + step);
    xs.back() = outer;
    return xs;
}

/// Breakpoints of lines of light: each line at `every` from inner on, a bright core of
/// `core` each side of it and a glow fading out over `glow` beyond.
std::vector<float> lineBreaks(float inner, float outer, float every, float core, float glow) {
    std::vector<float> xs{inner};
    for (float line = inner + every; line + core + glow < outer; line += every)
        for (float x : {line - core - glow, line - core, line + core, line + core + glow}) xs.push_back(x);
    xs.push_back(outer);
    return xs;
}

/// How much of a line's light falls at distance `d` from its middle: 1 in the core, fading
/// to 0 at the edge of the glow.
float lineLight(float d, float core, float glow) {
    d = std::abs(d);
    if (d <= core + 1e-3f) return 1.0f;
    return std::max(0.0f, 1.0f - (d - core) / glow);
}

std::vector<float> mirrored(const std::vector<float>& xs) {
    std::vector<float> out;
    for (auto it = xs.rbegin(); it != xs.rend(); ++it) out.push_back(-*it);
    return out;
}

} // namespace

eng::MeshPtr roadSurface() {
    auto m = std::make_shared<Mesh>();
    const float half = kRoadLength * 0.5f;
    flatCell(*m, -kRoadHalfWidth, kRoadHalfWidth, -half, half, kAsphalt, kAsphalt, kAsphalt, kAsphalt,
             1.0f / kRoadLength);
    return m;
}

eng::MeshPtr roadMarkings() {
    constexpr float kEdge = 11.28f, kEdgeHalf = 0.2f, kLaneHalf = 0.18f;
    auto m = std::make_shared<Mesh>();
    const float half = kRoadLength * 0.5f;
    auto strip = [&m](float x0, float x1, float z0, float z1) {
        const auto first = m->positions.size();
        flatCell(*m, x0, x1, z0, z1, kPaint, kPaint, kPaint, kPaint, 1.0f / kRoadLength);
        for (std::size_t i = first; i < m->positions.size(); ++i) m->positions[i].y = kMarkingsLift;
    };
    for (float side : {-1.0f, 1.0f}) strip(side * kEdge - kEdgeHalf, side * kEdge + kEdgeHalf, -half, half);
    for (float x : {-6.0f, 0.0f, 6.0f})
        for (float z = 0.0f; z < kRoadLength; z += 10.0f) strip(x - kLaneHalf, x + kLaneHalf, z - half, z + 6.0f - half);
    return m;
}

eng::MeshPtr groundTile(GroundLook look, float track, float outer, float length) {
    const float inner = track;
    auto m = std::make_shared<Mesh>();
    const float half = length * 0.5f;
    const float uvScale = 1.0f / length;
    std::vector<float> xs, zs;
    std::function<Vec4(float, float)> colorAt;
    if (look == GroundLook::Dunes) {
        xs = widening(inner, outer, 6.0f, 1.35f);
        for (int i = 0; i <= 4; ++i) zs.push_back(-half + length * static_cast<float>(i) / 4.0f);
        colorAt = [length](float x, float z) {
            const float w = wrap(z + length * 0.5f, length);
            const float band = std::sin(kTau * (std::abs(x) / 90.0f + w / length));
            return tone(kSand, 0.93f + 0.07f * band + 0.06f * (hash(x, w) - 0.5f));
        };
    } else {
        constexpr float kEvery = 40.0f, kCore = 0.4f, kGlow = 1.6f;
        xs = lineBreaks(inner, outer, kEvery, kCore, kGlow);
        // Lines along the track only: lines across would cut every cell in the strip into
        // long thin slivers, each costing a software rasterizer its setup on every screen
        // tile it crosses.
        zs = {-half, half};
        colorAt = [inner](float x, float) {
            // Distance to the nearest line (the first is one step out from the deck).
            const float out = std::abs(x) - inner;
            const float nearest = std::max(1.0f, std::round(out / kEvery)) * kEvery;
            return kNightGround + (kNightLine - kNightGround) * lineLight(out - nearest, kCore, kGlow);
        };
    }
    // One grid from side to side; under the track a single cell of the colour the pattern
    // has at its inner edges (the crash camera swings out beyond the deck and sees it).
    std::vector<float> across = mirrored(xs);
    across.insert(across.end(), xs.begin(), xs.end());
    const std::function<Vec4(float, float)> pattern = colorAt;
    colorAt = [pattern, inner](float x, float z) { return pattern(std::max(std::abs(x), inner), z); };
    smoothGrid(*m, across, zs, colorAt, uvScale);
    return m;
}

} // namespace game::models
