#pragma once
// Draws the frame's debug drawing (engine/core/DebugDraw.h) over the 3D view in one cheap
// pass: one vertex buffer of coloured positions, solid cubes as triangles, everything else
// as lines, depth-tested against the scene. Needs a current GL context. Its program is
// compiled at the first frame with something to draw: most runs draw none, and a software
// GL's compiler costs start-up time and memory for each program.
#include "engine/render/Gl.h"

#include <string>
#include <vector>

#include "engine/core/DebugDraw.h"
#include "engine/render/GlProgram.h"

namespace eng {

class DebugDrawPass {
public:
    /// Makes the pass's buffers (the program waits for the first shapes; `error` stays empty).
    bool init(std::string& error);
    void release();
    /// Draws `draw`'s shapes with the view-projection matrix; returns the draw calls made.
    int render(const DebugDraw& draw, const Mat4& viewProj);

    struct Vertex {
        Vec3 position;
        Vec4 color;
    };
    /// The line and triangle vertices of a list of shapes (exposed for tests).
    static void tessellate(const std::vector<DebugShape>& shapes, std::vector<Vertex>& lines,
                           std::vector<Vertex>& triangles);

private:
    /// Compiles the program the first time; a failure turns debug drawing off, said once.
    bool programReady();

    GlProgram program_;
    bool programFailed_ = false;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> lines_, triangles_;
};

} // namespace eng
