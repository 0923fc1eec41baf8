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

std::vector<float> mirrored(const std::vector<float>& xs) {
    std::vector<float> out;
    for (auto it = xs.rbegin(); it != xs.rend(); ++it) out.push_back(-*it);
    return out;
}

} // namespace

eng::MeshPtr roadSurface() {
    auto m = std::make_shared<Mesh>();
    const float half = kRoadLength * 0.5f;
    for (float z = -half; z < half - 1e-3f; z += kRoadPiece)
        flatCell(*m, -kRoadHalfWidth, kRoadHalfWidth, z, z + kRoadPiece, kAsphalt, kAsphalt, kAsphalt, kAsphalt,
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
    for (float side : {-1.0f, 1.0f})
        for (float z = -half; z < half - 1e-3f; z += kRoadPiece)
            strip(side * kEdge - kEdgeHalf, side * kEdge + kEdgeHalf, z, z + kRoadPiece);
    for (float x : {-6.0f, 0.0f, 6.0f})
        for (float z = 0.0f; z < kRoadLength; z += 10.0f)
            strip(x - kLaneHalf, x + kLaneHalf, z - half, z + 6.0f - half);
    return m;
}

eng::MeshPtr groundTile(GroundLook look, float track, float outer, float length) {
    // Few, wide cells: at the ground's grazing angle every cell is a sliver across the screen,
    // and a software rasterizer pays for each on every screen tile it crosses (a finer grid
    // of the same ground cost llvmpipe about 1.5 ms more).
    auto m = std::make_shared<Mesh>();
    const float half = length * 0.5f;
    const float uvScale = 1.0f / length;
    if (look == GroundLook::Dunes) {
        std::vector<float> xs;
        for (float f : {0.0f, 0.12f, 0.4f, 1.0f}) xs.push_back(track + (outer - track) * f);
        // Under the track one cell of the colour the pattern has at its inner edges (the crash
        // camera swings out beyond the deck and sees it).
        std::vector<float> across = mirrored(xs);
        across.insert(across.end(), xs.begin(), xs.end());
        auto colorAt = [track](float x, float) {
            const float d = std::max(std::abs(x), track);
            return tone(kSand, 0.93f + 0.07f * std::sin(kTau * d / 110.0f) + 0.05f * (hash(d, 0.0f) - 0.5f));
        };
        smoothGrid(*m, across, {-half, half}, colorAt, uvScale);
        return m;
    }
    // Night: only lines of light along the track, every kEvery out from the deck; between
    // them the night (the fog colour, as dark as a ground would be) shows through.
    constexpr float kEvery = 60.0f, kHalfLine = 0.6f;
    for (float line = track + kEvery; line + kHalfLine < outer; line += kEvery)
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * line;
            flatCell(*m, x - kHalfLine, x + kHalfLine, -half, half, kNightLine, kNightLine, kNightLine, kNightLine,
                     uvScale);
        }
    return m;
}

} // namespace game::models
