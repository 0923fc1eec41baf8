// The web build's answers for engine/render/Gl.h: a WebGL 2 context.
#include "engine/render/Gl.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace eng::gl {

namespace {
constexpr std::string_view kDesktopVersion = "#version 330 core";
// GLSL ES has no default float precision in fragment shaders, so the preamble has to state one.
constexpr std::string_view kEsPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// The renderer behind the browser's WebGL ("ANGLE (..., SwiftShader ...)"), where the
// browser offers WEBGL_debug_renderer_info; empty elsewhere.
// JavaScript inside the macro stays as written.
// clang-format off
EM_JS(char*, nitroUnmaskedRenderer, (), {
    var ext = GLctx && GLctx.getExtension('WEBGL_debug_renderer_info');
    var name = ext ? GLctx.getParameter(ext.UNMASKED_RENDERER_WEBGL) : '';
    return allocateUTF8(name || '');
});
// clang-format on

} // namespace

// On the scale TextureCache compares with 46, so there 33 leads on to the extension names.
int version() { return 33; }

std::string rendererName() {
    char* unmasked = nitroUnmaskedRenderer();
    std::string name = unmasked ? unmasked : "";
    // The JavaScript side allocated this string on the C heap for us; name holds its own copy by
    // now.
    std::free(unmasked);
    // Without the debug extension the name is empty, and the context's own renderer string has to
    // do.
    if (!name.empty()) return name;
    const auto* masked = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return masked ? masked : "";
}

bool hasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (ext && std::strcmp(ext, name) == 0) return true;
    }
    return false;
}

void shaderSource(unsigned shader, std::string_view source) {
    std::string text;
    if (source.starts_with(kDesktopVersion)) {
        std::string_view rest = source.substr(kDesktopVersion.size());
        if (rest.starts_with('\n')) rest.remove_prefix(1);
        text.append(kEsPreamble).append(rest);
    } else {
        text.assign(source);
    }
    const char* data = text.c_str();
    const GLint length = static_cast<GLint>(text.size());
    glShaderSource(shader, 1, &data, &length);
}

// Only draws with a base vertex of 0 reach GL; with any other base nothing is drawn.
void drawElementsBaseVertex(GLenum mode, GLsizei count, GLenum type, const void* indices, GLint baseVertex) {
    if (baseVertex == 0) glDrawElements(mode, count, type, indices);
}

} // namespace eng::gl
