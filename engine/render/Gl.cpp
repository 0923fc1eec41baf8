/*
 * Wraps the GL calls that differ between builds, here for desktop GL through libepoxy.
 */
#include "engine/render/Gl.h"

namespace eng::gl {

int version() { return epoxy_gl_version(); }

std::string rendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool hasExtension(const char* name) { return epoxy_has_gl_extension(name); }

void shaderSource(unsigned shader, std::string_view source) {
    const char* text = source.data();
    // The explicit length lets the view lack a terminating zero.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
}

void drawElementsBaseVertex(GLenum mode, GLsizei count, GLenum type, const void* indices, GLint baseVertex) {
    glDrawElementsBaseVertex(mode, count, type, indices, baseVertex);
}

} // namespace eng::gl
