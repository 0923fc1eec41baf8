#pragma once
// Meshes on the GPU, one upload per Mesh, again whenever its `version` changes; meshes not
// drawn for a while (or freed by the game) give their GPU memory back.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Gl.h"

#include "engine/components/Mesh.h"

namespace eng {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::uint32_t version = 0;
    std::weak_ptr<Mesh> source;
    /// Bounding sphere in mesh space.
    Vec3 centre{0.0f};
    float radius = 0.0f;
    /// Some vertex colour has alpha below 1: drawn blended, like a see-through material.
    bool translucent = false;
    std::uint64_t lastUsed = 0;
};

/// Vertex attribute locations shared with the mesh shader.
inline constexpr GLuint kInstanceAttrib = 4; ///< four vec4 columns of the model matrix: 4..7

/// What a mesh becomes on the GPU: interleaved position, normal, uv, colour (12 floats),
/// with flat normals made when the mesh has none and bad indices dropped.
struct MeshVertexData {
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 centre{0.0f};
    float radius = 0.0f;
    bool translucent = false;
};
MeshVertexData prepareMesh(const Mesh& mesh);

class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    /// The uploaded mesh (uploading or refreshing it), or nullptr for an empty mesh.
    GpuMesh* get(const MeshPtr& mesh, std::uint64_t frame);
    /// Frees meshes not used since `oldestKept` or whose Mesh is gone.
    void collect(std::uint64_t oldestKept);
    void releaseAll();
    [[nodiscard]] std::size_t size() const { return meshes_.size(); }
    /// Uploads done so far (tests and diagnostics).
    [[nodiscard]] std::uint64_t uploads() const { return uploads_; }

private:
    void upload(GpuMesh& g, const Mesh& mesh);
    static void free(GpuMesh& g);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::uint64_t uploads_ = 0;
};

} // namespace eng
