#pragma once
// A mesh's outline as a player meets it: its triangles flattened along one axis and filled
// into a square grid, centred and scaled to the grid by their larger extent (so a shape is
// compared by its form, not its size), and the overlap of two such outlines.
#include <algorithm>
#include <vector>

#include "engine/components/Mesh.h"
#include "engine/components/Shapes.h"

namespace testing_support {

/// The axis a mesh is looked along.
enum class Look { AlongZ, AlongX, FromAbove };

struct Silhouette {
    static constexpr int kCells = 64;
    std::vector<bool> filled = std::vector<bool>(kCells * kCells, false);
};

inline eng::Vec2 flatten(eng::Vec3 p, Look look) {
    switch (look) {
    case Look::AlongZ: return {p.x, p.y};
    case Look::AlongX: return {p.z, p.y};
    case Look::FromAbove: return {p.x, p.z};
    }
    return {};
}

inline Silhouette silhouette(const eng::Mesh& m, Look look) {
    Silhouette s;
    if (m.positions.empty()) return s;
    eng::Vec2 lo(1e9f), hi(-1e9f);
    for (const eng::Vec3& p : m.positions) {
        lo = glm::min(lo, flatten(p, look));
        hi = glm::max(hi, flatten(p, look));
    }
    const eng::Vec2 centre = (lo + hi) * 0.5f;
    const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-6f});
    const auto edge = [](eng::Vec2 a, eng::Vec2 b, eng::Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        eng::Vec2 v[3];
        for (int k = 0; k < 3; ++k) v[k] = (flatten(m.positions[m.indices[t + k]], look) - centre) / extent;
        for (int y = 0; y < Silhouette::kCells; ++y)
            for (int x = 0; x < Silhouette::kCells; ++x) {
                const eng::Vec2 p((x + 0.5f) / Silhouette::kCells - 0.5f, (y + 0.5f) / Silhouette::kCells - 0.5f);
                const float a = edge(v[0], v[1], p), b = edge(v[1], v[2], p), c = edge(v[2], v[0], p);
                if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))
                    s.filled[y * Silhouette::kCells + x] = true;
            }
    }
    return s;
}

/// Cells filled in both over cells filled in either: 1 for one outline, 0 for none shared.
inline float overlap(const Silhouette& a, const Silhouette& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.filled.size(); ++i) {
        both += a.filled[i] && b.filled[i];
        either += a.filled[i] || b.filled[i];
    }
    return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

/// Two outlines a player tells apart without their colours overlap less than this.
inline constexpr float kTellApart = 0.75f;

} // namespace testing_support
