/*
 * Appends world-space triangles to three parallel lists, from which the navigation mesh is later
 * built. Single triangles, boxes and meshes each add their vertices first and then indices offset
 * by the vertex count found on entry, so earlier triangles stay valid. The volume walkers go down
 * an object tree and hand each solid box or mesh to those functions. Each triangle adds three
 * indices and one surface, a ratio that buildNavMeshData checks before it starts.
 */
#include "engine/navigation/NavGeometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/MeshVolume.h"

namespace eng {

void NavGeometry::addTriangle(Vec3 a, Vec3 b, Vec3 c, NavSurface surface) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
    surfaces.push_back(surface);
}

void NavGeometry::addBox(const Mat4& toWorld, Vec3 center, Vec3 size, NavSurface surface) {
    const Vec3 h = size * 0.5f;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 (binary 101)
        // is +x, -y, +z; kFaces relies on this numbering.
        const Vec3 local = center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        vertices.push_back(Vec3(toWorld * Vec4(local, 1.0f)));
    }
    // Two triangles per face, wound counter-clockwise seen from outside (the top faces up).
    static constexpr std::uint32_t kFaces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},  // -x, +x
                                                    {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3},  // -y, +y
                                                    {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}}; // -z, +z
    for (const auto& f : kFaces) {
        indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
        surfaces.push_back(surface);
    }
}

void NavGeometry::addMesh(const Mat4& toWorld, const TriangleMesh& mesh, NavSurface surface) {
    if (!mesh.valid()) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3& v : mesh.vertices) vertices.push_back(Vec3(toWorld * Vec4(v, 1.0f)));
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        indices.insert(indices.end(), {base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]});
        surfaces.push_back(surface);
    }
}

void NavGeometry::addVolumesOf(const GameObject& object, NavSurface surface) {
    // An inactive object ends the walk here, so its children are not visited either.
    if (!object.activeInHierarchy()) return;
    const Mat4& toWorld = object.transform().localToWorld();
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* box = dynamic_cast<const BoxVolume*>(c.get()); box && !box->isTrigger())
            addBox(toWorld, box->center(), box->size(), surface);
        else if (const auto* m = dynamic_cast<const MeshVolume*>(c.get()); m && !m->isTrigger() && m->mesh())
            addMesh(toWorld * glm::translate(Mat4(1.0f), m->center()), *m->mesh(), surface);
    }
    for (const Transform* child : object.transform().children()) addVolumesOf(child->object(), surface);
}

void NavGeometry::addVolumesOf(const std::vector<GameObject*>& objects, NavSurface surface) {
    // Null entries are skipped. Children are included by the walk, so listing a parent and its
    // child adds the child's triangles twice.
    for (const GameObject* o : objects)
        if (o) addVolumesOf(*o, surface);
}

} // namespace eng
