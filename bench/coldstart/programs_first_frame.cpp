// The cold start's and memory's floor on this driver: the bare program (bare_first_frame)
// that, before clearing its first frame, compiles the game's five programs (the scene's
// three, the interface's two, from the game's own sources) and draws one triangle with
// each in the states the game draws them in. A software GL (llvmpipe) compiles a
// program's variants at their first draw, on the context that draws, so a game that
// shows anything with these programs pays at least this much over the bare window
// before its own scene, interface, font or sound. NITRO_FLOOR_PROGRAMS=2 keeps only the
// textured mesh program and the interface's textured one (the fewest a menu could draw
// with). Prints the first frame's time, and goes on for a number of frames, as
// bare_first_frame does.
// Usage: programs_first_frame [frames]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "bench/coldstart/BareWindow.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Shaders.h"
#include "engine/ui/UiShaders.h"

namespace {

/// A program of the game's sources, built as the game builds them; ends the run when one
/// does not build.
eng::GlProgram& add(std::deque<eng::GlProgram>& programs, const char* vertex, const char* fragment) {
    std::string error;
    if (!programs.emplace_back().build(vertex, fragment, error)) {
        std::fprintf(stderr, "programs_first_frame: %s\n", error.c_str());
        std::exit(1);
    }
    return programs.back();
}

void drawWith(const eng::GlProgram& p) {
    glUseProgram(p.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// One triangle (of zeros: nothing shows) with each program: the meshes opaque and then
/// blended behind the depth test, particles premultiplied, the interface scissored. The
/// programs (and their compiled variants) are kept in `programs`, as the game keeps its own.
void drawEachProgramOnce(bool fewest, std::deque<eng::GlProgram>& programs) {
    using namespace eng;
    std::vector<const GlProgram*> meshes{&add(programs, shaders::kMeshVertex, shaders::kMeshFragmentTextured)};
    std::vector<const GlProgram*> interface{&add(programs, uishaders::kVertex, uishaders::kTextured)};
    const GlProgram* particles = nullptr;
    if (!fewest) {
        meshes.push_back(&add(programs, shaders::kMeshVertex, shaders::kMeshFragment));
        interface.push_back(&add(programs, uishaders::kVertex, uishaders::kPlain));
        particles = &add(programs, shaders::kParticleVertex, shaders::kParticleFragment);
    }
    GLuint texture = 0, vao = 0, vbo = 0;
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const float zeros[16] = {};
    glBufferData(GL_ARRAY_BUFFER, sizeof zeros, zeros, GL_STATIC_DRAW);
    for (GLuint a = 0; a < 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    for (const GlProgram* p : meshes) drawWith(*p);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const GlProgram* p : meshes) drawWith(*p);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (particles) drawWith(*particles);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    for (const GlProgram* p : interface) drawWith(*p);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    const char* count = std::getenv("NITRO_FLOOR_PROGRAMS");
    const bool fewest = count && std::strcmp(count, "2") == 0;
    bare::Window w;
    // The game's context: with the depth and stencil its 3D view uses.
    if (!bare::open("programs_first_frame", w, 24, 8)) return 1;
    std::deque<eng::GlProgram> programs;
    drawEachProgramOnce(fewest, programs);
    bare::presentFirstFrame(w);
    bare::run(w, frames);
    programs.clear(); // while their context is current
    bare::close(w);
    return 0;
}
