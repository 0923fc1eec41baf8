#pragma once
// The OpenGL the engine draws with: desktop OpenGL 3.3 core through libepoxy, or OpenGL ES
// 3.0 (WebGL 2) in the web build. Drawing code includes this header, never a GL header of
// its own, and asks the few questions whose answers differ between the two here.
#include <string>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace eng::gl {

/// The context's version as major * 10 + minor, counted as desktop GL: WebGL 2 offers
/// everything the engine takes from GL 3.3 and answers 33.
[[nodiscard]] int version();
/// The name of what draws (GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"). A
/// browser names its WebGL itself and gives the real one behind it where it tells.
[[nodiscard]] std::string rendererName();
/// Whether the context offers the extension ("GL_EXT_texture_filter_anisotropic").
[[nodiscard]] bool hasExtension(const char* name);
/// Hands a shader written for GLSL 3.30 core ("#version 330 core" on its first line) to
/// the shader object; the web build states GLSL ES 3.00 and high precision instead.
void shaderSource(unsigned shader, std::string_view source);
/// glDrawElementsBaseVertex where the GL has it; WebGL 2 has not, and draws from vertex 0
/// (the interface never asks for another: ImGui keeps its vertex offsets at 0 unless the
/// renderer says it takes them).
void drawElementsBaseVertex(GLenum mode, GLsizei count, GLenum type, const void* indices, GLint baseVertex);

} // namespace eng::gl
