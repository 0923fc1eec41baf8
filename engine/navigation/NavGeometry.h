#pragma once
// The triangles a navigation mesh is built from, in world space. A scene builder hands over
// the floors agents walk on and the obstacles they go around; nothing else is taken, so a
// finish-line box or any other volume the builder leaves out does not block the way.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
struct TriangleMesh;

/// What a triangle is to agents.
enum class NavSurface : std::uint8_t {
    /// Walkable where its slope allows (floors, ramps).
    Walkable,
    /// Blocks the space it covers; its top is never walked on (blocks, walls, barriers).
    Obstacle,
};

struct NavGeometry {
    std::vector<Vec3> vertices;
    /// Index triples into `vertices`.
    std::vector<std::uint32_t> indices;
    /// One entry per triangle.
    std::vector<NavSurface> surfaces;

    [[nodiscard]] std::size_t triangleCount() const { return surfaces.size(); }
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, NavSurface surface);
    /// A box of full edge lengths `size` around local `center`, placed by `toWorld`.
    void addBox(const Mat4& toWorld, Vec3 center, Vec3 size, NavSurface surface);
    /// The mesh's triangles placed by `toWorld`.
    void addMesh(const Mat4& toWorld, const TriangleMesh& mesh, NavSurface surface);
    /// The solid box and mesh volumes of `object` and its children where they stand now;
    /// trigger volumes and hidden objects are skipped (they block nothing).
    void addVolumesOf(const GameObject& object, NavSurface surface);
    void addVolumesOf(const std::vector<GameObject*>& objects, NavSurface surface);
};

} // namespace eng
