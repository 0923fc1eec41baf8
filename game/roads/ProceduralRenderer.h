#pragma once
// Generates primitives on its own object with one MeshBuilder: a field of separate flat
// tiles at random heights, a connected height-field grid with tiled texture coordinates,
// and a box. Every generator appends to the same builder, so the mesh shown afterwards
// holds the geometry of every earlier call as well. The object carries a MeshHolder and a
// Renderer; the generators are called by the scene or other parts.
#include <memory>

#include "engine/components/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/roads/MeshBuilder.h"

namespace game::roads {

class ProceduralRenderer : public eng::Behaviour {
public:
    std::unique_ptr<MeshBuilder> meshBuilder = std::make_unique<MeshBuilder>();
    /// Tile or box size along forward (z), metres.
    float Length = 2.0f;
    /// Tile or box size along right (x), metres.
    float Width = 2.0f;
    /// Upper bound of the random tile and grid heights; the box's size along up (y).
    float Height = 2.0f;
    /// Tiles per row and rows of tiles; grid cells per row and rows of cells.
    int SegmentCount = 10;
    /// Grid texture repeats across x and along z.
    float TilingX = 1.0f;
    float TilingY = 1.0f;
    eng::MaterialPtr MeshMaterial;

    /// SegmentCount^2 flat tiles at random heights, shown after the last.
    void GenerateQuadMesh();
    /// A (SegmentCount + 1)^2 vertex height field with smooth normals, shown with
    /// MeshMaterial. A SegmentCount under 1 builds nothing (one log line).
    void GenerateGridMesh();
    /// A box from the origin to (Width, Height, Length), 24 vertices with outward normals.
    void GenerateBoxMesh();

    /// One horizontal tile at `offset`; shows everything built so far.
    void BuildQuad(eng::Vec3 offset);
    /// One parallelogram face from `offset`, with normal normalise(lengthDir x widthDir).
    void BuildQuad(eng::Vec3 offset, eng::Vec3 widthDir, eng::Vec3 lengthDir);
    /// One grid vertex and, when asked, the two triangles of the cell that ends at it.
    void BuildQuadForGrid(eng::Vec3 position, eng::Vec2 uv, bool buildTriangles, int vertsPerRow);

private:
    void show(const eng::MeshPtr& mesh, bool withMaterial);
    void addQuadTriangles();
};

} // namespace game::roads
