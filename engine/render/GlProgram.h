#pragma once
// A linked GLSL program and its uniform locations (needs a current GL context).
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace eng {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; on failure `error` holds the driver's message.
    bool build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
    /// Frees the program (the context must be current).
    void release();
    [[nodiscard]] GLuint id() const { return id_; }
    /// Location of a uniform, -1 when the program has none of that name (then setting it is a no-op).
    GLint uniform(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace eng
