/*
 * Checks triangle data and hands a mesh volume's shape to the physics side, telling it when the
 * mesh is exchanged.
 */
#include "engine/physics/MeshVolume.h"

#include <cmath>

namespace eng {

bool TriangleMesh::valid() const {
    if (indices.empty() || indices.size() % 3 != 0) return false;
    if (vertices.size() > 0x7fffffffu) return false;
    for (std::uint32_t i : indices)
        if (i >= vertices.size()) return false;
    for (Vec3 v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    return true;
}

void MeshVolume::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
    // Compares pointers, not contents, so setting the same mesh again reports no shape change.
    if (mesh == mesh_) return;
    mesh_ = std::move(mesh);
    shapeChanged();
}

VolumeShape MeshVolume::shape() const {
    VolumeShape s;
    s.kind = VolumeShape::Kind::Mesh;
    s.mesh = mesh_;
    return s;
}

} // namespace eng
