/*
 * Collects vertices and triangle indices and copies them into a new mesh, leaving the builder's
 * own lists unchanged.
 */
#include "game/roads/MeshBuilder.h"

#include <memory>

namespace game::roads {

void MeshBuilder::AddTriangle(std::int32_t index0, std::int32_t index1, std::int32_t index2) {
    indices.push_back(index0);
    indices.push_back(index1);
    indices.push_back(index2);
}

eng::MeshPtr MeshBuilder::CreateMesh() const {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->positions = vertices;
    mesh->indices.reserve(indices.size());
    for (std::int32_t i : indices) mesh->indices.push_back(static_cast<std::uint32_t>(i));
    // Normals and texture coordinates are optional: a list that does not match the vertex count is
    // left out.
    if (normals.size() == vertices.size()) mesh->normals = normals;
    if (uv.size() == vertices.size()) mesh->uvs = uv;
    return mesh;
}

} // namespace game::roads
