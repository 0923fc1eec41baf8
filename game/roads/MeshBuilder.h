#pragma once
// Collects vertex positions, normals, texture coordinates and triangles in growing lists
// and turns them into an engine mesh. The lists are never cleared: every mesh made holds
// all geometry added so far.
#include <cstdint>
#include <vector>

#include "engine/components/Mesh.h"

namespace game::roads {

class MeshBuilder {
public:
    [[nodiscard]] std::vector<eng::Vec3>& Vertices() { return vertices; }
    [[nodiscard]] std::vector<eng::Vec3>& Normals() { return normals; }
    [[nodiscard]] std::vector<eng::Vec2>& UVs() { return uv; }
    [[nodiscard]] const std::vector<std::int32_t>& Indices() const { return indices; }

    /// Appends one triangle (winding as the engine's: (b - a) x (c - a) faces out).
    void AddTriangle(std::int32_t index0, std::int32_t index1, std::int32_t index2);
    /// A new mesh of everything added so far; normals and uvs only when there is one per
    /// vertex.
    [[nodiscard]] eng::MeshPtr CreateMesh() const;

private:
    std::vector<eng::Vec3> vertices;
    std::vector<eng::Vec3> normals;
    std::vector<eng::Vec2> uv;
    std::vector<std::int32_t> indices;
};

} // namespace game::roads
