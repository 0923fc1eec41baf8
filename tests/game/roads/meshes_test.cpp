// Mesh builder, procedural primitives and the road strip.
#include <gtest/gtest.h>

#include "engine/components/Renderer.h"
#include "engine/core/Scene.h"
#include "game/roads/Line.h"
#include "game/roads/MeshBuilder.h"
#include "game/roads/ProceduralRenderer.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::roads::Line;
using game::roads::MeshBuilder;
using game::roads::ProceduralRenderer;

TEST(MeshBuilder, UsesNormalsAndUvsOnlyWhenThereIsOnePerVertex) {
    MeshBuilder b;
    b.Vertices() = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    b.UVs() = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // One normal for four vertices cannot be matched up, so the mesh must come out without
    // normals, while the four UVs are kept.
    b.Normals() = {{0, 1, 0}}; // one short
    b.AddTriangle(0, 1, 2);
    b.AddTriangle(0, 2, 3);
    const eng::MeshPtr m = b.CreateMesh();
    EXPECT_EQ(m->positions.size(), 4u);
    EXPECT_EQ(m->uvs.size(), 4u);
    EXPECT_TRUE(m->normals.empty());
    EXPECT_EQ(m->indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
}

// An object with a holder, a renderer and the generator. No frame is run; tests set sizes and call
// a Generate method themselves, then read the result from `holder`.
struct Primitive {
    testing_support::Headless h;
    ProceduralRenderer* gen = nullptr;
    eng::MeshHolder* holder = nullptr;
    explicit Primitive(int segments = 10) {
        h.load([&](eng::Scene& s) {
            eng::GameObject& o = s.create("Ground");
            holder = &o.add<eng::MeshHolder>();
            o.add<eng::Renderer>();
            gen = &o.add<ProceduralRenderer>();
            gen->SegmentCount = segments;
            gen->MeshMaterial = eng::makeMaterial(eng::Vec4(1.0f));
        });
    }
};

TEST(ProceduralRenderer, TwoBoxesMakeFortyEightOutwardVertices) {
    Primitive p;
    p.gen->Width = 1;
    p.gen->Height = 2;
    p.gen->Length = 3;
    p.gen->GenerateBoxMesh();
    // The second call adds to the first box instead of replacing it. A box has 6 faces of 4
    // unshared vertices and 2 triangles, so 24 vertices and 36 indices, doubled here.
    p.gen->GenerateBoxMesh();
    const eng::Mesh& m = *p.holder->mesh;
    EXPECT_EQ(m.positions.size(), 48u);
    EXPECT_EQ(m.indices.size(), 72u);
    // The middle of a 1 x 2 x 3 box with one corner at the origin. Both boxes occupy the same
    // place, so one centre serves for all faces.
    const Vec3 centre(0.5f, 1.0f, 1.5f);
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        const Vec3 face = glm::cross(b - a, c - a);
        // The vector from the box centre to the triangle's centroid points outwards, so a positive
        // product means the face does too.
        EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0.0f); // winding faces out
        EXPECT_GT(glm::dot(face, m.normals[m.indices[i]]), 0.0f);     // and agrees with the normal
    }
    // Generating also hands the generator's material to the renderer on the same object.
    EXPECT_EQ(p.h.scene().find("Ground")->get<eng::Renderer>()->material, p.gen->MeshMaterial);
}

TEST(ProceduralRenderer, OneCellGridUvsTrianglesAndNormals) {
    Primitive p(1);
    p.gen->TilingX = 3;
    p.gen->TilingY = 2;
    // With no height the grid is flat, so its normals must point straight up.
    p.gen->Height = 0;
    p.gen->GenerateGridMesh();
    const eng::Mesh& m = *p.holder->mesh;
    // The tiling factors scale the UVs: across the single cell u runs from 0 to 3 and v from 0 to
    // 2.
    EXPECT_EQ(m.uvs, (std::vector<Vec2>{{0, 0}, {3, 0}, {0, 2}, {3, 2}}));
    EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{3, 1, 2, 1, 0, 2}));
    ASSERT_EQ(m.normals.size(), 4u);
    for (const Vec3& n : m.normals) EXPECT_LT(glm::length(n - Vec3(0, 1, 0)), 1e-6f);
}

// Zero segments leave the holder without a mesh in both cases, but the quad field does so silently
// while the grid logs one message.
TEST(ProceduralRenderer, EmptySizesBuildNothing) {
    Primitive quads(0);
    quads.gen->GenerateQuadMesh();
    EXPECT_EQ(quads.holder->mesh, nullptr);
    EXPECT_TRUE(quads.h.engine.log().captured().empty());
    Primitive grid(0);
    grid.gen->GenerateGridMesh();
    EXPECT_EQ(grid.holder->mesh, nullptr);
    EXPECT_EQ(grid.h.engine.log().captured().size(), 1u);
}

TEST(ProceduralRenderer, TileFieldCoversThePlane) {
    Primitive p(3);
    p.gen->Height = 1;
    p.gen->GenerateQuadMesh();
    const eng::Mesh& m = *p.holder->mesh;
    // 3 x 3 tiles that share no vertices: 9 * 4 = 36 vertices and 9 * 6 = 54 indices.
    EXPECT_EQ(m.positions.size(), 36u);
    EXPECT_EQ(m.indices.size(), 54u);
    Vec3 lo, hi;
    m.bounds(lo, hi);
    EXPECT_FLOAT_EQ(hi.x, 6.0f);
    EXPECT_FLOAT_EQ(hi.z, 6.0f);
    EXPECT_LE(hi.y, 1.0f);
}

/// A strip through three markers; `placeStrip` moves the strip's own object.
struct Strip {
    testing_support::Headless h;
    Line* line = nullptr;
    Strip(std::vector<Vec3> inputs, int resolution, float width, Vec3 placeStrip = Vec3(0.0f)) {
        h.load([&](eng::Scene& s) {
            s.renderSettings.debugDrawing = true;
            eng::GameObject& o = s.create("Road");
            o.transform().setPosition(placeStrip);
            o.add<eng::MeshHolder>();
            o.add<eng::Renderer>();
            line = &o.add<Line>();
            for (const Vec3& p : inputs) {
                eng::GameObject& m = s.create("Marker");
                m.transform().setPosition(p);
                line->InputNodes.emplace_back(&m);
            }
            line->LineResolution = resolution;
            line->CurveWidth = width;
        });
        // The strip is built during this frame, after the inputs, resolution and width have been
        // set by the load.
        h.run(1);
    }
    // Null when the line refused to build, which the tests of unusable inputs rely on.
    [[nodiscard]] eng::MeshPtr mesh() const { return line->object().get<eng::MeshHolder>()->mesh; }
};

TEST(Line, StraightStripNodesTangentsAndEdges) {
    Strip s({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}, 10, 1.0f);
    // The resolution counts sections, so 10 sections have 11 nodes. Two vertices per node make 22,
    // and two triangles per section make 60 indices.
    ASSERT_EQ(s.line->CurveNodes().size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_LT(glm::length(s.line->curveNodes[i] - Vec3(0, 0, static_cast<float>(i))), 1e-5f);
        // Tangents are not normalised: the curve covers 10 units as its parameter goes from 0 to
        // 1, so the length is 10.
        EXPECT_EQ(s.line->tangents[i], Vec3(0, 0, 10));
        // The width is split evenly about the node: even vertices lie half a width towards +x, odd
        // ones half a width towards -x.
        EXPECT_FLOAT_EQ(s.line->vertices[2 * i].x, 0.5f);
        EXPECT_FLOAT_EQ(s.line->vertices[2 * i + 1].x, -0.5f);
    }
    const eng::MeshPtr m = s.mesh();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, "MESH");
    EXPECT_EQ(m->positions.size(), 22u);
    EXPECT_EQ(m->indices.size(), 60u);
    EXPECT_GT(m->normals[5].y, 0.999f); // the strip faces up
    EXPECT_EQ(s.h.engine.debugDraw().count(eng::DebugShape::Kind::WireSphere), 22u);
}

TEST(Line, OneSectionStrip) {
    Strip s({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 1, 2.0f);
    const eng::MeshPtr m = s.mesh();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->uvs, (std::vector<Vec2>{{1, 0}, {0, 0}, {1, 5}, {0, 5}}));
    // Corners 0 and 1 are the near edge, 2 and 3 the far one. Both triangles run the same way
    // round, which keeps the strip facing up.
    EXPECT_EQ(m->indices, (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2}));
}

// A tangent parallel to the up axis defines no sideways direction. Both edge vertices must then
// fall on the node itself; a NaN from normalising a zero vector would fail these comparisons.
TEST(Line, VerticalTangentGivesNoSideOffset) {
    Strip s({{0, 0, 0}, {0, 5, 0}, {0, 10, 0}}, 2, 1.0f);
    EXPECT_EQ(s.line->vertices[2], s.line->curveNodes[1]);
    EXPECT_EQ(s.line->vertices[3], s.line->curveNodes[1]);
}

TEST(Line, UnusableInputsBuildNothingAndSayWhy) {
    // In turn: two inputs where three are needed, a resolution of zero, a negative one, and a
    // strip moved off the origin.
    const struct {
        std::vector<Vec3> inputs;
        int resolution;
        Vec3 place;
    } cases[] = {
        {{{0, 0, 0}, {0, 0, 1}}, 10, {0, 0, 0}},
        {{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 0, {0, 0, 0}},
        {{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, -2, {0, 0, 0}},
        {{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 4, {3, 0, 0}}, // the strip's object is not at the origin
    };
    for (const auto& c : cases) {
        Strip s(c.inputs, c.resolution, 1.0f, c.place);
        EXPECT_EQ(s.mesh(), nullptr);
        EXPECT_EQ(s.h.engine.log().captured().size(), 1u);
    }
    // A destroyed input object.
    testing_support::Headless h;
    Line* line = nullptr;
    h.load([&](eng::Scene& s) {
        eng::GameObject& road = s.create("Road");
        road.setActive(false); // starts once shown, after the marker is gone
        line = &road.add<Line>();
        for (int i = 0; i < 3; ++i) line->InputNodes.emplace_back(&s.create("M"));
        // The list still has three entries, so counting them would not reveal the loss; the middle
        // reference itself has to be checked.
        s.destroy(*line->InputNodes[1]);
    });
    // Runs a frame with the road still hidden, so the line first starts in the frame after it is
    // shown.
    h.run(1);
    line->object().setActive(true);
    h.run(1);
    EXPECT_TRUE(line->curveNodes.empty());
    EXPECT_EQ(h.engine.log().captured().size(), 1u);
}

} // namespace
