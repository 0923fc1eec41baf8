/*
 * Turns ImGui's draw lists into GL draw calls, switching between two shader programs inside a
 * single command. The programs, buffers and atlas texture come from init(), and until it has
 * succeeded render() draws nothing. For each list render() uploads the vertices and indices, then
 * drawCommand() clips and splits each command and drawRun() issues the calls. A Pass goes along
 * and mirrors the bound program and texture, so that a bind is made only when one changes.
 * Everything here needs the GL context current, the destructor included.
 */
#include "engine/ui/UiGlRenderer.h"

#include "engine/render/Gl.h"
#include "engine/ui/UiShaders.h"
#include <imgui.h>

#include <cstddef>
#include <cstdint>

namespace eng {

namespace {

/// Interface draws handed to the GL in one batch.
constexpr int kDrawsPerFlush = 8;

// Returns 0 on failure, with the driver's log (cut to 511 characters) in `error`. On success the
// caller owns the shader and must delete it.
unsigned compile(GLenum kind, const char* source, std::string& error) {
    const GLuint s = glCreateShader(kind);
    gl::shaderSource(s, source);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("interface shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

/// The GL state the interface changes, put back afterwards. Not the blend function: every
/// pass that blends sets its own, and asking for it makes a browser's WebGL wait for the
/// GPU to finish all the frame's drawing so far.
struct SavedState {
    GLboolean blend, scissor, depth, cull;
    GLint program, vao, arrayBuffer, texture, activeTexture;
    SavedState() {
        blend = glIsEnabled(GL_BLEND);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        depth = glIsEnabled(GL_DEPTH_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        // The active unit is read before unit 0 is selected, because a texture binding belongs to
        // a unit: what is saved next is unit 0's texture, the one render() replaces.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    }
    ~SavedState() {
        auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        set(GL_BLEND, blend);
        set(GL_SCISSOR_TEST, scissor);
        set(GL_DEPTH_TEST, depth);
        set(GL_CULL_FACE, cull);
        // The texture goes back while unit 0 is still active, and only then the unit itself. The
        // other way round, unit 0's texture would land on the caller's unit.
        glBindTexture(GL_TEXTURE_2D, texture);
        glActiveTexture(activeTexture);
        glBindVertexArray(vao);
        // The index buffer needs no line of its own: its binding is part of the vertex array
        // restored above.
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glUseProgram(program);
    }
};

/// A one-channel texture of `pixels`, filtered, clamped at its edges.
unsigned uploadAlpha(const unsigned char* pixels, int w, int h) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed without padding. With GL's default alignment of 4, a row 6 pixels wide would
    // be read as 8 bytes and every following row would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return id;
}

// The texture id carries the GL name as a number in a pointer's clothing; init() does the opposite
// cast for the atlas.
GLuint textureOf(ImTextureID id) { return static_cast<GLuint>(reinterpret_cast<std::intptr_t>(id)); }

} // namespace

UiGlRenderer::~UiGlRenderer() { shutdown(); }

// After a failed compile `p` is untouched. After a failed link it keeps the program's id, which
// the shutdown() in init() then deletes.
bool UiGlRenderer::build(Program& p, const char* fragment, std::string& error) {
    const unsigned vs = compile(GL_VERTEX_SHADER, uishaders::kVertex, error);
    // The fragment shader is tried only once the vertex shader has compiled, so `error` keeps the
    // first message.
    const unsigned fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // A shader deleted while attached lives on until its program goes, so the program alone has to
    // be tracked from here.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "interface shaders do not link";
        return false;
    }
    p.scale = glGetUniformLocation(p.id, "uScale");
    return true;
}

bool UiGlRenderer::init(std::string& error) {
    // A nonzero vao_ marks the renderer as ready, here and in render(). shutdown() zeroes it, so
    // init() can run again afterwards.
    if (vao_) return true;
    if (!build(plain_, uishaders::kPlain, error) || !build(textured_, uishaders::kTextured, error)) {
        shutdown();
        return false;
    }
    glUseProgram(textured_.id);
    // The sampler reads unit 0, where render() binds its textures. The value stays with the
    // program, so setting it once is enough.
    glUniform1i(glGetUniformLocation(textured_.id, "uFont"), 0);
    glUseProgram(0);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this binding, so it must be bound first; render() then gets the
    // index buffer just by binding vao_.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so vbo_ has
    // to be bound by now.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // Normalised: colour bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    ImGuiIO& io = ImGui::GetIO();
    // The pixels belong to the atlas and must not be freed here. Fonts have to be added before
    // this call, since the texture is a copy of the atlas as it is now.
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    font_ = uploadAlpha(pixels, w, h);
    // Commands that draw from the atlas will carry this id, and drawCommand() recognises them by
    // comparing it with font_.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(font_)));
    io.BackendRendererName = "nitrorider_gl33";
    // One check covers all the calls above, because GL keeps an error until it is read.
    if (glGetError() != GL_NO_ERROR) {
        error = "the interface's GL objects could not be made";
        shutdown();
        return false;
    }
    return true;
}

// Works on a half-built renderer too, as each name is tested first. Zeroing them makes a second
// call, such as the destructor's, do nothing.
void UiGlRenderer::shutdown() {
    if (font_) glDeleteTextures(1, &font_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (plain_.id) glDeleteProgram(plain_.id);
    if (textured_.id) glDeleteProgram(textured_.id);
    font_ = ebo_ = vbo_ = vao_ = 0;
    plain_ = textured_ = Program{};
}

/// What one render keeps across its commands.
struct UiGlRenderer::Pass {
    const ImDrawVert* vtx = nullptr;
    const ImDrawIdx* idx = nullptr;
    ImVec2 white, origin, framebufferScale;
    float height = 0;
    // What GL has bound right now. Change these with every bind, or a later draw skips a bind it
    // needs.
    unsigned program = 0, texture = 0;
};

void UiGlRenderer::render(const ImDrawData& data) {
    drawCalls_ = 0;
    const float w = data.DisplaySize.x * data.FramebufferScale.x;
    const float h = data.DisplaySize.y * data.FramebufferScale.y;
    // Also keeps a zero display size out of the divisions below. The count is already reset, so an
    // empty frame reports 0 draw calls.
    if (!vao_ || w <= 0 || h <= 0 || data.TotalVtxCount == 0) return;
    // Its destructor puts the state back when render() returns, so it must outlive all the
    // drawing.
    const SavedState saved;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // premultiplied colours: the same blend as before
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_); // not part of the vertex array's state
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font_);
    // Clip space is 2 units across, so a display 1600 wide gives 0.00125 per unit. This uses the
    // display size, not framebuffer pixels, because vertices are in display units.
    const float sx = 2.0f / data.DisplaySize.x, sy = 2.0f / data.DisplaySize.y;
    // Uniforms belong to a program, so both need the scale. The loop ends with textured_ bound,
    // which is what the Pass below starts from.
    for (const Program* p : {&plain_, &textured_}) {
        glUseProgram(p->id);
        glUniform2f(p->scale, sx, sy);
    }
    Pass pass{.white = ImGui::GetIO().Fonts->TexUvWhitePixel,
              .origin = data.DisplayPos,
              .framebufferScale = data.FramebufferScale,
              .height = h,
              .program = textured_.id,
              .texture = font_};
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        pass.vtx = list.VtxBuffer.Data;
        pass.idx = list.IdxBuffer.Data;
        // Giving the buffer new storage for each list lets the driver keep the old data for draws
        // still in flight instead of waiting for them.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)), pass.vtx,
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
                     pass.idx, GL_STREAM_DRAW);
        // Commands with a user callback are passed over. Empty ones must be too, because
        // drawCommand() reads the first triangle unconditionally for the atlas.
        for (const ImDrawCmd& cmd : list.CmdBuffer)
            if (!cmd.UserCallback && cmd.ElemCount > 0) drawCommand(cmd, pass);
    }
}

void UiGlRenderer::drawCommand(const ImDrawCmd& cmd, Pass& pass) {
    const ImVec4 c = cmd.ClipRect;
    const ImVec2 o = pass.origin, fb = pass.framebufferScale;
    // From display units to framebuffer pixels: at origin 0 and scale 2, a clip from 100 to 300
    // becomes 200 to 600.
    const float x0 = (c.x - o.x) * fb.x, y0 = (c.y - o.y) * fb.y;
    const float x1 = (c.z - o.x) * fb.x, y1 = (c.w - o.y) * fb.y;
    if (x1 <= x0 || y1 <= y0) return;
    // GL counts scissor rows from the bottom: in a framebuffer 900 high, a clip from y 100 to 300
    // starts at 600 and is 200 high.
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(pass.height - y1), static_cast<GLsizei>(x1 - x0),
              static_cast<GLsizei>(y1 - y0));
    const unsigned texture = cmd.TextureId ? textureOf(cmd.TextureId) : font_;
    if (texture != pass.texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        pass.texture = texture;
    }
    // Runs of triangles that are all plain colour (every corner on the atlas's white pixel)
    // or not, in order. Only the atlas has that pixel.
    const bool atlas = texture == font_;
    // Exact comparison works because ImGui copies the white pixel's coordinates unchanged into
    // solid shapes. One differing corner is enough to need the texture.
    auto plainAt = [&](unsigned t) {
        for (unsigned k = 0; k < 3; ++k) {
            const ImVec2 uv = pass.vtx[pass.idx[t + k] + cmd.VtxOffset].uv;
            if (uv.x != pass.white.x || uv.y != pass.white.y) return false;
        }
        return true;
    };
    const unsigned first = cmd.IdxOffset, end = cmd.IdxOffset + cmd.ElemCount;
    unsigned runStart = first;
    bool runPlain = atlas && plainAt(first);
    // For plain, plain, text, plain (indices 0 to 12), this draws 0..6 plain at t = 6 and 6..9
    // textured at t = 9. With another texture the loop is skipped and the command stays one
    // textured run.
    for (unsigned t = first + 3; atlas && t + 2 < end; t += 3) {
        const bool plain = plainAt(t);
        if (plain == runPlain) continue;
        drawRun(cmd, runStart, t, runPlain, pass);
        runStart = t;
        runPlain = plain;
    }
    // The loop closes a run only when the kind changes, so the last one (9..12 above) is drawn
    // here.
    drawRun(cmd, runStart, end, runPlain, pass);
}

// `from` and `to` count indices, not triangles, and `to` is excluded.
void UiGlRenderer::drawRun(const ImDrawCmd& cmd, unsigned from, unsigned to, bool plain, Pass& pass) {
    if (to <= from) return;
    const Program& p = plain ? plain_ : textured_;
    if (pass.program != p.id) {
        glUseProgram(p.id);
        pass.program = p.id;
    }
    // GL adds VtxOffset to each index, which lets 16-bit indices reach past vertex 65535. The
    // start is in bytes: index 6 is byte 12 with 16-bit indices.
    gl::drawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(to - from),
                               sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<std::uintptr_t>(from) * sizeof(ImDrawIdx)),
                               static_cast<GLint>(cmd.VtxOffset));
    // A GL that rasterises on worker threads (llvmpipe) starts on each batch while the rest
    // is submitted: a quarter off the menu's interface there.
    if (++drawCalls_ % kDrawsPerFlush == 0) glFlush();
}

} // namespace eng
