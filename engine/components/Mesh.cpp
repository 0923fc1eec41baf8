/*
 * Measures and merges triangle meshes held as parallel vertex arrays plus an index list, and
 * rebuilds their normals. append copies another mesh's vertices through a placement, then its
 * indices shifted to match; recalculateNormals can restore normals that append has dropped. Both
 * raise version, while bounds only reads.
 */
#include "engine/components/Mesh.h"

#include <limits>

namespace eng {

void Mesh::bounds(Vec3& lo, Vec3& hi) const {
    if (positions.empty()) {
        lo = hi = Vec3(0.0f);
        return;
    }
    // Starts from inverted extremes, so the first point replaces both corners.
    lo = Vec3(std::numeric_limits<float>::max());
    hi = -lo;
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}

void Mesh::append(const Mesh& other, const Mat4& placement, Vec4 tint) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular to their surface when the placement scales
    // the axes unevenly.
    const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(placement)));
    const bool wantNormals = !normals.empty() || positions.empty();
    const bool otherNormals = !other.normals.empty();
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vec3(placement * Vec4(other.positions[i], 1)));
        if (wantNormals && otherNormals) normals.push_back(glm::normalize(normalMat * other.normals[i]));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0.0f));
        colors.push_back(i < other.colors.size() ? other.colors[i] * tint : tint);
    }
    // Normals cover the whole mesh or are absent: appending a part without them clears those
    // already there.
    if (!otherNormals) normals.clear();
    // A mirroring placement turns faces inside out: swap two corners to keep them facing out.
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
    for (std::size_t i = 0; i < other.indices.size(); ++i) {
        std::size_t j = i;
        // In a mirrored triangle corners 0, 1, 2 are read as 0, 2, 1; an incomplete last triangle
        // never reads past the end.
        if (mirrored && i % 3 == 1 && i + 1 < other.indices.size()) j = i + 1;
        else if (mirrored && i % 3 == 2) j = i - 1;
        indices.push_back(base + other.indices[j]);
    }
    ++version;
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    const std::size_t n = positions.size();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A triangle that names a vertex beyond the array adds nothing.
        if (a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the triangle's area: the weight comes free.
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& v : normals) v = normalizedOrZero(v);
    ++version;
}

} // namespace eng
