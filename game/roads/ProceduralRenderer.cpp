/*
 * Appends tile, grid and box geometry to one shared builder, with triangle indices counted back
 * from its newest vertices. Vertices must therefore go in before their triangles, while geometry
 * from earlier calls does not disturb the numbering. Tiles and box faces bring a normal per
 * vertex; the grid brings none and has them calculated on the finished mesh.
 */
#include "game/roads/ProceduralRenderer.h"

#include <string>

#include "engine/components/Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game::roads {

using eng::Vec2;
using eng::Vec3;

void ProceduralRenderer::show(const eng::MeshPtr& mesh, bool withMaterial) {
    if (auto* holder = object().get<eng::MeshHolder>()) holder->mesh = mesh;
    if (!withMaterial) return;
    if (auto* renderer = object().get<eng::Renderer>()) renderer->material = MeshMaterial;
}

// Expects the quad's four corners to be the last vertices added, in order around its edge. With 8
// vertices in the list the triangles are (4, 5, 6) and (4, 6, 7).
void ProceduralRenderer::addQuadTriangles() {
    const auto c = static_cast<std::int32_t>(meshBuilder->Vertices().size());
    meshBuilder->AddTriangle(c - 4, c - 3, c - 2);
    meshBuilder->AddTriangle(c - 4, c - 2, c - 1);
}

void ProceduralRenderer::BuildQuad(Vec3 offset) {
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const Vec3 corners[4] = {offset, offset + Vec3(0, 0, Length), offset + Vec3(Width, 0, Length),
                             offset + Vec3(Width, 0, 0)};
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        meshBuilder->Vertices().push_back(corners[i]);
        meshBuilder->UVs().push_back(uvs[i]);
        meshBuilder->Normals().push_back(up);
    }
    addQuadTriangles();
    // Without a MeshHolder no mesh is made at all; false leaves the renderer's material alone.
    if (object().get<eng::MeshHolder>()) show(meshBuilder->CreateMesh(), false);
}

void ProceduralRenderer::BuildQuad(Vec3 offset, Vec3 widthDir, Vec3 lengthDir) {
    // Swapping the two directions flips this normal and the triangles' winding together.
    const Vec3 normal = eng::normalizedOrZero(glm::cross(lengthDir, widthDir));
    const Vec3 corners[4] = {offset, offset + lengthDir, offset + lengthDir + widthDir, offset + widthDir};
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        meshBuilder->Vertices().push_back(corners[i]);
        meshBuilder->UVs().push_back(uvs[i]);
        meshBuilder->Normals().push_back(normal);
    }
    addQuadTriangles();
}

// Cells are closed from their last corner, so vertices must arrive row by row. With 3 per row, the
// fifth vertex makes c = 5 and yields (4, 1, 3) and (1, 0, 3).
void ProceduralRenderer::BuildQuadForGrid(Vec3 position, Vec2 uv, bool buildTriangles, int vertsPerRow) {
    meshBuilder->Vertices().push_back(position);
    meshBuilder->UVs().push_back(uv);
    if (!buildTriangles) return;
    const auto c = static_cast<std::int32_t>(meshBuilder->Vertices().size());
    const std::int32_t v = vertsPerRow;
    meshBuilder->AddTriangle(c - 1, c - 1 - v, c - 2);
    meshBuilder->AddTriangle(c - 1 - v, c - 2 - v, c - 2);
}

void ProceduralRenderer::GenerateQuadMesh() {
    for (int i = 0; i < SegmentCount; ++i)
        for (int j = 0; j < SegmentCount; ++j)
            BuildQuad(
                Vec3(Width * static_cast<float>(j), random().range(0.0f, Height), Length * static_cast<float>(i)));
}

void ProceduralRenderer::GenerateGridMesh() {
    const int n = SegmentCount;
    if (n < 1) {
        log().write("ProceduralRenderer on " + object().name() + ": a grid needs SegmentCount of at least 1 (has " +
                    std::to_string(n) + "); no grid built");
        return;
    }
    const float step = 1.0f / static_cast<float>(n);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            const Vec3 position(Width * fj, random().range(0.0f, Height), Length * fi);
            // The first row and column have no earlier neighbours, so they add vertices only.
            BuildQuadForGrid(position, Vec2(step * TilingX * fj, step * TilingY * fi), i > 0 && j > 0, n + 1);
        }
    eng::MeshPtr mesh = meshBuilder->CreateMesh();
    mesh->recalculateNormals();
    show(mesh, true);
}

// Three faces start at the origin and three at the opposite corner C with negated edges. The edge
// order turns each normal outwards: the first face gets R x F, straight down.
void ProceduralRenderer::GenerateBoxMesh() {
    const Vec3 U(0, Height, 0), R(Width, 0, 0), F(0, 0, Length), C = U + R + F;
    BuildQuad(Vec3(0.0f), F, R);
    BuildQuad(Vec3(0.0f), R, U);
    BuildQuad(Vec3(0.0f), U, F);
    BuildQuad(C, -R, -F);
    BuildQuad(C, -U, -R);
    BuildQuad(C, -F, -U);
    show(meshBuilder->CreateMesh(), true);
}

} // namespace game::roads
