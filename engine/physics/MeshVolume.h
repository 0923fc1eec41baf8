#pragma once
// A triangle-mesh volume (roads, ramps, scenery). Copies that share one mesh share its
// search tree. Mesh volumes do not meet each other; use box or sphere volumes on movers.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Volume.h"

namespace eng {

/// Triangles as positions and index triples, in the object's local units.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;

    /// True when there is at least one triangle, every index is in range and every
    /// position is finite.
    [[nodiscard]] bool valid() const;
};

class MeshVolume final : public Volume {
public:
    explicit MeshVolume(std::shared_ptr<const TriangleMesh> mesh = nullptr, Vec3 center = Vec3(0.0f))
        : Volume(center), mesh_(std::move(mesh)) {}

    [[nodiscard]] const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    /// An invalid or empty mesh keeps the volume out of the world (one log line).
    void setMesh(std::shared_ptr<const TriangleMesh> mesh);

    [[nodiscard]] VolumeShape shape() const override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

} // namespace eng
