/*
 * Turns meshes into interleaved vertex and index buffers and keeps them on the GPU, keyed by the
 * Mesh's address. get() uploads a mesh on first sight or after a version change and stamps its
 * entry with the frame number, and collect() frees entries by that stamp. Since an address can be
 * reused, each entry also holds a weak_ptr that tells whether it still belongs to the same mesh.
 * prepareMesh is plain CPU work, while uploading and freeing need a current GL context, also in
 * the destructor when entries remain.
 */
#include "engine/render/GpuMeshCache.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// 3 + 3 + 2 + 4 floats make 48 bytes per vertex; pushVertex's order and the sizes table in
// upload() must agree with it.
constexpr GLsizei kStride = 12 * sizeof(float);

void pushVertex(std::vector<float>& out, Vec3 p, Vec3 n, Vec2 uv, Vec4 c) {
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

} // namespace

MeshVertexData prepareMesh(const Mesh& mesh) {
    MeshVertexData d;
    const std::size_t n = mesh.positions.size();
    // An attribute array counts only with one entry per position; a shorter or longer one is
    // ignored, so indexing it by vertex stays in range.
    const bool hasNormals = mesh.normals.size() == n;
    const bool hasUvs = mesh.uvs.size() == n;
    const bool hasColors = mesh.colors.size() == n;
    std::vector<std::uint32_t> tris;
    tris.reserve(mesh.indices.size());
    // Leftover indices that make no whole triangle are dropped: 8 indices give two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a < n && b < n && c < n) tris.insert(tris.end(), {a, b, c});
    }
    auto uvOf = [&](std::uint32_t i) { return hasUvs ? mesh.uvs[i] : Vec2(0.0f); };
    auto colorOf = [&](std::uint32_t i) { return hasColors ? mesh.colors[i] : Vec4(1.0f); };
    if (hasNormals) {
        d.vertices.reserve(n * 12);
        for (std::uint32_t i = 0; i < n; ++i)
            pushVertex(d.vertices, mesh.positions[i], mesh.normals[i], uvOf(i), colorOf(i));
        d.indices = std::move(tris);
    } else {
        // Flat shading: every triangle gets its own corners and face normal.
        d.vertices.reserve(tris.size() * 12);
        // Corners are no longer shared, so a quad of 4 positions and 6 indices becomes 6 vertices
        // with indices 0 to 5.
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const Vec3 a = mesh.positions[tris[t]], b = mesh.positions[tris[t + 1]], c = mesh.positions[tris[t + 2]];
            const Vec3 cr = glm::cross(b - a, c - a);
            const float len = glm::length(cr);
            // A triangle without area has a zero cross product; the up vector avoids dividing by
            // zero.
            const Vec3 normal = len > 0.0f ? cr / len : Vec3(0, 1, 0);
            for (std::size_t k = 0; k < 3; ++k) {
                pushVertex(d.vertices, mesh.positions[tris[t + k]], normal, uvOf(tris[t + k]), colorOf(tris[t + k]));
                d.indices.push_back(static_cast<std::uint32_t>(t + k));
            }
        }
    }
    if (hasColors)
        for (const Vec4& c : mesh.colors) d.translucent = d.translucent || c.a < 0.999f;
    if (n > 0) {
        Vec3 lo, hi;
        mesh.bounds(lo, hi);
        d.centre = (lo + hi) * 0.5f;
        float r2 = 0.0f;
        // The farthest position sets the radius, so the sphere holds every position, even those no
        // triangle uses.
        for (const Vec3& p : mesh.positions) r2 = std::max(r2, glm::dot(p - d.centre, p - d.centre));
        d.radius = std::sqrt(r2);
    }
    return d;
}

GpuMeshCache::~GpuMeshCache() { releaseAll(); }

void GpuMeshCache::free(GpuMesh& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    // Zeroed handles make a second call do nothing.
    g.vao = g.vbo = g.ibo = 0;
}

void GpuMeshCache::upload(GpuMesh& g, const Mesh& mesh) {
    const MeshVertexData d = prepareMesh(mesh);
    ++uploads_;
    g.centre = d.centre;
    g.radius = d.radius;
    g.translucent = d.translucent;
    g.indexCount = static_cast<GLsizei>(d.indices.size());
    // The vertex array remembers the layout, so it is set once and later uploads only refill the
    // buffers.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const GLint sizes[4] = {3, 3, 2, 4};
        std::size_t offset = 0;
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(offset));
            offset += static_cast<std::size_t>(sizes[a]) * sizeof(float);
        }
        // The instance columns advance once per instance. Only their enable flag and divisor are
        // set here; their pointers must be set before drawing.
        for (GLuint a = kInstanceAttrib; a < kInstanceAttrib + 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    } else {
        // This also brings back the index buffer, which is part of the vertex array's state; the
        // GL_ARRAY_BUFFER binding is not, hence the next line.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(float)), d.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint32_t)),
                 d.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// The pointer leads into the map and holds until the entry is erased.
GpuMesh* GpuMeshCache::get(const MeshPtr& mesh, std::uint64_t frame) {
    if (!mesh) return nullptr;
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end() && it->second.source.lock() != mesh) {
        free(it->second); // a freed mesh's address now holds another mesh
        meshes_.erase(it);
        it = meshes_.end();
    }
    if (it == meshes_.end()) {
        if (mesh->indices.size() < 3 || mesh->positions.empty()) return nullptr;
        GpuMesh g;
        g.source = mesh;
        g.version = mesh->version;
        upload(g, *mesh);
        // The copy in the map takes over the GL names, as GpuMesh has no destructor that would
        // free them.
        it = meshes_.emplace(mesh.get(), g).first;
    } else if (it->second.version != mesh->version) {
        it->second.version = mesh->version;
        upload(it->second, *mesh);
    }
    GpuMesh& g = it->second;
    g.lastUsed = frame;
    // An entry left without triangles stays cached, so it is not uploaded again until its version
    // changes.
    return g.indexCount > 0 ? &g : nullptr;
}

void GpuMeshCache::collect(std::uint64_t oldestKept) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // With oldestKept 100, an entry last used in frame 99 goes and one used in frame 100
        // stays.
        if (it->second.lastUsed < oldestKept || it->second.source.expired()) {
            free(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshCache::releaseAll() {
    for (auto& [key, g] : meshes_) free(g);
    meshes_.clear();
}

} // namespace eng
