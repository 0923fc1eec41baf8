/*
 * Turns a frame's debug shapes into coloured vertices and draws them with at most two draw calls.
 * init() makes the vertex array and buffer and must come first, as render() draws nothing without
 * them. render() then gets the shader program ready, has tessellate() sort the shapes into
 * triangles and lines, and uploads both in one buffer. The two vertex lists are members that are
 * refilled on each drawing call. Depth and blend state are not touched here, so the caller's
 * settings apply.
 */
#include "engine/render/DebugDrawPass.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

namespace eng {

namespace {

// Locations 0 and 1 must match the attribute setup in init(). The #version directive has to come
// first, so the raw string opens with it.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Steps of 22.5 degrees; a wire sphere is three circles, so 3 * 16 segments or 96 vertices.
constexpr int kCircleSegments = 16;

using Out = std::vector<DebugDrawPass::Vertex>;

void segment(Out& out, Vec3 a, Vec3 b, Vec4 c) {
    out.push_back({a, c});
    out.push_back({b, c});
}

/// The eight corners of a box, bit 0 x, bit 1 y, bit 2 z.
void corners(Vec3 centre, Vec3 size, Vec3 (&c)[8]) {
    // `size` is the full edge length. Corner 5 has bits 0 and 2 set, so it lies at +x, -y, +z.
    const Vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) c[i] = centre + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
}

void wireCube(Out& out, const DebugShape& s) {
    Vec3 c[8];
    corners(s.a, s.b, c);
    // Joins each corner to those that differ by one bit still clear in it, so each of the 12 edges
    // comes out once: corner 0 gives 0-1, 0-2 and 0-4, corner 7 none.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) segment(out, c[i], c[i | bit], s.color);
}

void solidCube(Out& out, const DebugShape& s) {
    Vec3 c[8];
    corners(s.a, s.b, c);
    // Faces as corner quads, each wound so that (b - a) x (c - a) points out; lit a little
    // by facing so the cube reads as a cube.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // In the order of the rows of `faces`: -z, +z, -y, +y, -x, +x. The +y face is brightest; alpha
    // stays unshaded.
    const float shade[6] = {0.8f, 0.8f, 0.6f, 1.0f, 0.7f, 0.7f};
    for (int f = 0; f < 6; ++f) {
        const Vec4 col(Vec3(s.color) * shade[f], s.color.a);
        const int* q = faces[f];
        // Two triangles that share the diagonal from the first to the third corner and keep the
        // quad's winding; 36 vertices a cube.
        for (int k : {0, 1, 2, 0, 2, 3}) out.push_back({c[q[k]], col});
    }
}

void wireSphere(Out& out, const DebugShape& s) {
    // Only the x of `b` counts for a sphere: it is the radius.
    const float r = s.b.x;
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < kCircleSegments; ++i) {
            auto at = [&](int k) {
                const float t = 6.2831853f * static_cast<float>(k) / kCircleSegments;
                const float u = std::cos(t) * r, v = std::sin(t) * r;
                return s.a + (axis == 0 ? Vec3(0, u, v) : axis == 1 ? Vec3(u, 0, v) : Vec3(u, v, 0));
            };
            // The last segment ends at k = 16, a full turn, which closes the circle.
            segment(out, at(i), at(i + 1), s.color);
        }
}

} // namespace

void DebugDrawPass::tessellate(const std::vector<DebugShape>& shapes, Out& lines, Out& triangles) {
    lines.clear();
    triangles.clear();
    for (const DebugShape& s : shapes) {
        switch (s.kind) {
        case DebugShape::Kind::Line: segment(lines, s.a, s.b, s.color); break;
        case DebugShape::Kind::WireCube: wireCube(lines, s); break;
        case DebugShape::Kind::SolidCube: solidCube(triangles, s); break;
        case DebugShape::Kind::WireSphere: wireSphere(lines, s); break;
        }
    }
}

bool DebugDrawPass::init(std::string&) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment, so vbo_ must be bound before the
    // attribute pointers are set.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void DebugDrawPass::release() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vbo_ = vao_ = 0;
    program_.release();
    // Lets a later init() and render() try the program again after a failed build.
    programFailed_ = false;
}

bool DebugDrawPass::programReady() {
    // Once built or failed, the answer is fixed until release(), so a broken shader is not
    // compiled again each frame.
    if (program_.id() || programFailed_) return program_.id() != 0;
    std::string error;
    programFailed_ = !program_.build(kVertex, kFragment, error);
    if (programFailed_) std::fprintf(stderr, "debug drawing off: %s\n", error.c_str());
    return !programFailed_;
}

int DebugDrawPass::render(const DebugDraw& draw, const Mat4& viewProj) {
    // programReady() is asked last, so a frame without shapes never triggers the compile.
    if (!vao_ || draw.shapes().empty() || !programReady()) return 0;
    tessellate(draw.shapes(), lines_, triangles_);
    // One upload: the triangles first, the lines after them.
    const std::size_t total = triangles_.size() + lines_.size();
    triangles_.insert(triangles_.end(), lines_.begin(), lines_.end());
    glUseProgram(program_.id());
    glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(Vertex)), triangles_.data(), GL_STREAM_DRAW);
    // `total` counts both kinds. One solid and one wire cube make 36 + 24 = 60 vertices, so
    // `solid` is 36 and the lines start at vertex 36.
    const auto solid = static_cast<GLsizei>(total - lines_.size());
    int calls = 0;
    if (solid > 0) {
        glDrawArrays(GL_TRIANGLES, 0, solid);
        ++calls;
    }
    if (!lines_.empty()) {
        glDrawArrays(GL_LINES, solid, static_cast<GLsizei>(lines_.size()));
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

} // namespace eng
