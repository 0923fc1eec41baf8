#pragma once
// Triangle mesh data. The renderer uploads it (again whenever `version` changes).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;          // empty: the renderer uses flat face normals
    std::vector<Vec2> uvs;              // empty: no texture coordinates
    std::vector<Vec4> colors;           // empty: white; multiplies the material colour
    std::vector<std::uint32_t> indices; // triangles, counter-clockwise seen from outside
    /// Bump after changing the data in place.
    std::uint32_t version = 0;
    /// A label for tools and logs; the renderer ignores it.
    std::string name;

    /// Smallest box around the positions (local space).
    void bounds(Vec3& lo, Vec3& hi) const;
    /// Appends `other` moved by `offset` (and tinted by `tint` when it has no colours).
    void append(const Mesh& other, const Mat4& placement, Vec4 tint = Vec4(1.0f));
    /// Replaces `normals` with smooth ones: each vertex gets the sum of its triangles' face
    /// normals weighted by their areas, normalised ((0, 0, 0) where that sum vanishes). A
    /// vertex shared by triangles is smoothed over them; split vertices stay sharp.
    /// Triangles with an index out of range are skipped. Bumps `version`.
    void recalculateNormals();
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace eng
